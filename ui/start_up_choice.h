#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace qlb::StartUpChoice {

// What the user chose instead of ending when there was no level file to start on.
struct Choice {
    enum class Kind { Open, New };
    Kind kind;
    std::filesystem::path file;
};

// The start-up message for a level file that is not there, as when started from the desktop's
// menu, with two ways on besides OK: "Open…" a level file elsewhere, or "New…" to choose where
// a new set goes. OK stays the default and Escape's answer, and gives none; cancelling a chooser
// comes back to the message. folder: where the choosers start.
std::optional<Choice> ask(QWidget* parent, const QString& text,
                          const std::filesystem::path& folder);

}  // namespace qlb::StartUpChoice

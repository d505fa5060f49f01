#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "diagnostic.h"
#include "level_store.h"

namespace qlb {

// A level file read exactly as the editor reads it, for a check without the editor: an error for
// what makes the editor refuse the file, and a warning for what it takes but a designer may not
// mean: a negative count, values that are no kind, and text after the last level, which the
// editor never reads and a save drops. Blank lines after the last level are no warning: text
// editors leave them.
class LevelCheck {
  public:
    explicit LevelCheck(const std::filesystem::path& file);

    // The number of levels the file declares, when the editor would load it.
    std::optional<std::int16_t> count() const { return count_; }
    // In the order of their lines.
    const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }
    // "FILE: N levels" for a file the editor would load, naming it as given.
    std::string summary(const std::filesystem::path& file) const;

  private:
    void warnOfNegativeCount();
    void warnOfValuesThatAreNoKind(const LevelStore& store);
    void warnOfTextAfterLevels(int linesIntoTheRest);
    void warn(int line, std::string message);

    std::optional<std::int16_t> count_;
    std::vector<Diagnostic> diagnostics_;
};

}  // namespace qlb

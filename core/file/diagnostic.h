#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "load_error.h"

namespace qlb {

// One finding about a level file, told the way compilers tell theirs, so that text editors and
// CI pages lead to its line.
struct Diagnostic {
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    std::optional<int> line;  // counted from 1; none when the finding is about the whole file
    std::string message;

    // The editor's own reason for refusing a file, at its line when it names one.
    static Diagnostic of(const LoadError& error);

    // "FILE:LINE: error: message", or "FILE: error: message" without a line, naming the file as
    // given.
    std::string text(const std::filesystem::path& file) const;
};

}  // namespace qlb

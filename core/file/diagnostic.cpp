/*
 * Builds findings from load errors and prints them compiler-style, as in "levels.txt:12: error:
 * ...".
 */
#include "diagnostic.h"

namespace qlb {

Diagnostic Diagnostic::of(const LoadError& error) {
    return {Severity::Error, error.line(), std::string(error.reason())};
}

std::string Diagnostic::text(const std::filesystem::path& file) const {
    return file.string() + (line ? ":" + std::to_string(*line) : "") +
           (severity == Severity::Error ? ": error: " : ": warning: ") + message;
}

}  // namespace qlb

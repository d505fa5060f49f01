#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "file_identity.h"

namespace qlb {

// A save that did not happen, or that did but with something in doubt. Every edit is still in
// the editor, and saving again is safe.
class SaveError : public std::runtime_error {
  public:
    explicit SaveError(const std::string& message, std::optional<FileIdentity> saved = std::nullopt)
        : std::runtime_error(message), saved_(saved) {}

    // "Could not save <name>: <reason>" for the failure being handled; call it inside a catch
    // block.
    static SaveError couldNotSave(std::string_view name);

    // The file now at the name, when the new content did replace the old one.
    const std::optional<FileIdentity>& saved() const { return saved_; }

  private:
    std::optional<FileIdentity> saved_;
};

}  // namespace qlb

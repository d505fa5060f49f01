#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "file_identity.h"
#include "level_document.h"
#include "level_text.h"

namespace qlb {

// The level file a document is read from and saved to: its path, and the file as read or last
// saved there, so that a save can tell whether someone else has changed it since.
class DocumentFile {
  public:
    explicit DocumentFile(std::filesystem::path file) : path_(std::move(file)) {}

    const std::filesystem::path& path() const { return path_; }
    // The level file by its own name, as messages and the title give it.
    std::string name() const;
    // Works on another file from now on, as when the user chose one at start-up.
    void setPath(std::filesystem::path file) { path_ = std::move(file); }
    // The file as read or last saved here; none before either, or for a set not yet on disk.
    const std::optional<FileIdentity>& identity() const { return identity_; }
    // What stands at the path now, next to the file read or last saved.
    AtName whatIsAtPath() const { return whatIsAt(path_, identity_); }
    // Whether a save would replace something else than the file read or last saved here, or
    // nothing: another file, a changed one, a link to nothing or a pipe, which the user may
    // want to keep. A folder is not, as the save fails and says so.
    bool saveReplacesAnother() const { return whatIsAtPath() == AtName::Other; }

    // Reads the levels from the file into document (see loadLevels), with no edit to undo; a
    // count below 0 counts as no level. Fails with LoadError.
    void load(LevelDocument& document, LevelCountHandler onCount, LevelCellHandler onCell);
    // No level and no file yet: the first save writes it.
    void startEmpty(LevelDocument& document);
    // Writes the document's levels in use to the file, after which they count as saved. Fails
    // with SaveError; when the new content did reach the file, the levels count as saved all
    // the same, and the save is in doubt.
    void save(LevelDocument& document);
    // Whether the last save put the levels in place without making sure of them, as when the
    // folder could not be flushed to the disk: they may yet be lost, until a save without doubt.
    bool saveInDoubt() const { return saveInDoubt_; }

  private:
    std::filesystem::path path_;
    std::optional<FileIdentity> identity_;
    bool saveInDoubt_ = false;
};

}  // namespace qlb

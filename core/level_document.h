#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "edit.h"
#include "edit_history.h"
#include "file_identity.h"
#include "level_change.h"
#include "level_set.h"
#include "level_store.h"
#include "level_text.h"

namespace qlb {

// The level set being edited: the level file's path and the file read or last saved there, the
// levels and how many are in use, and the edit history, whose clean point is where the levels
// were last read or saved.
class LevelDocument {
  public:
    explicit LevelDocument(std::filesystem::path file) : path_(std::move(file)) {}

    const std::filesystem::path& path() const { return path_; }
    // The level file by its own name, as messages and the title give it.
    std::string name() const;
    // Works on another file from now on, as when the user chose one at start-up.
    void setPath(std::filesystem::path file) { path_ = std::move(file); }

    LevelSet& levels() { return levels_; }
    const LevelSet& levels() const { return levels_; }
    LevelStore& store() { return levels_.store(); }
    const LevelStore& store() const { return levels_.store(); }
    std::int16_t count() const { return levels_.count(); }
    EditHistory& history() { return history_; }
    const EditHistory& history() const { return history_; }
    // The file as read or last saved here; none before either, or for a set not yet on disk.
    const std::optional<FileIdentity>& identity() const { return identity_; }

    // Reads the levels from the file (see loadLevels), with no edit to undo; a count below 0
    // counts as no level. Fails with LoadError.
    void load(LevelCountHandler onCount, LevelCellHandler onCell);
    // No level and no file yet: the first Save writes it.
    void startEmpty();
    // Takes count levels of store, kept from an earlier run, as edits not yet saved.
    void restore(const LevelStore& store, std::int16_t count);
    // What stands at the path now, next to the file read or last saved.
    AtName whatIsAtPath() const { return whatIsAt(path_, identity_); }
    // Does the edit and records it for undo; says what changed.
    LevelChange perform(Edit edit);
    // Takes back the newest edit done, or does again the edit undone last, and says what
    // changed; none when there is no such edit.
    std::optional<LevelChange> undo();
    std::optional<LevelChange> redo();

    // Writes the levels in use to the file, after which they hold no unsaved edit. Fails with
    // SaveError; when the new content did reach the file, the levels count as saved all the same,
    // but the save is in doubt.
    void save();
    // Whether the last save put the levels in place without making sure of them, as when the
    // folder could not be flushed to the disk: they may yet be lost, until a save without doubt.
    bool saveInDoubt() const { return saveInDoubt_; }

  private:
    std::filesystem::path path_;
    LevelSet levels_;
    EditHistory history_;
    std::optional<FileIdentity> identity_;
    bool saveInDoubt_ = false;
};

}  // namespace qlb

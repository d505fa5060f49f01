#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor_view.h"
#include "file_identity.h"
#include "level_store.h"

namespace qlb {

// The whole behaviour of the editor, one handler per window event, acting on the window only
// through its EditorView. While no level is in use (levelCount() == 0) the selector stands at
// 1 of 1, painting and Delete do nothing, and New makes the first level.
class LevelEditor {
  public:
    // New adds levels until the count reaches this, then refuses with tooManyLevelsMessage().
    static constexpr std::int16_t kMaxCountByNew = 20;
    static constexpr std::int16_t kPageStep = 5;

    explicit LevelEditor(EditorView& view) : view_(view) {}
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // Start-up: reads the level file, drawing level 0 as it is read.
    void Form_Activate();

    void Command1_Click();  // "Solid"
    void Command5_Click();  // "Explosive"
    void Command6_Click();  // "Strong"
    void Command3_Click();  // "Empty"

    // Button and Shift are which mouse buttons and modifier keys; painting ignores them.
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseUp(std::int16_t Button, std::int16_t Shift, double X, double Y);

    // The selector's position changed: the one place where a whole level is redrawn.
    void VScroll1_Change();

    void Command4_Click();  // "New"
    void Command7_Click();  // "Delete"
    void Command2_Click();  // "Save"

    const LevelStore& store() const { return store_; }
    std::int16_t levelCount() const { return levelCount_; }
    std::int16_t currentLevel() const { return currentLevel_; }
    CellKind brushKind() const { return brushKind_; }
    bool penDown() const { return penDown_; }

    static std::string tooManyLevelsMessage();
    static std::string changedOnDiskQuestion();

  private:
    void drawthingy(double X, double Y);
    void chooseBrush(CellKind kind, const char* caption);
    // The selector's maximum for the levels in use; never below its minimum 1.
    std::int16_t selectorMaxForCount() const;
    // Whether Save may replace what is at the level file's name now: yes when it is the file
    // read or last saved here, or nothing is there; otherwise the user decides.
    bool mayOverwrite();

    EditorView& view_;
    LevelStore store_;
    std::int16_t levelCount_ = 0;
    std::int16_t currentLevel_ = 0;
    CellKind brushKind_ = kEmpty;
    bool penDown_ = false;
    std::optional<FileIdentity> levelFile_;  // as read or last saved here
};

}  // namespace qlb

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "cell_rect.h"
#include "file_bytes.h"
#include "fuzz_check.h"
#include "level_editor.h"
#include "level_text.h"
#include "recording_view.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Values that are not positions, or hardly: a pointer event with these must be harmless.
constexpr double kNonPositions[] = {kNaN,
                                    kInfinity,
                                    -kInfinity,
                                    -0.0,
                                    -1e300,
                                    1e300,
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min()};
// The painting bounds and the edges of the grid, which a position is put just beside.
constexpr double kEdges[] = {9, 10, 19, 207, 208, 209, 317, 318, 319};
constexpr double kNudges[] = {-1, -0.5, -1e-9, 0, 1e-9, 0.5, 1};
// Each save waits for the disk; a couple an input cover Save without slowing the fuzzing.
constexpr int kMostSavesPerInput = 2;

enum class Action {
    Solid,
    Explosive,
    Strong,
    EmptyBrush,
    Down,
    Move,
    Up,
    Selector,
    New,
    Delete,
    Save,
    Undo,
    Redo,
    ChooseTool,
    SelectionKey,
    Paste
};
constexpr int kActions = static_cast<int>(Action::Paste) + 1;

// The tools a byte chooses from, Select the most often.
constexpr Tool kTools[] = {Tool::Freehand, Tool::Line,   Tool::Rectangle, Tool::FilledRectangle,
                           Tool::Fill,     Tool::Select, Tool::Select,    Tool::Select};

double pointerValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return input.ConsumeIntegralInRange(-5, 330);
        case 1:
            return input.ConsumeFloatingPointInRange(-20.0, 340.0);
        case 2:
            return input.PickValueInArray(kEdges) + input.PickValueInArray(kNudges);
        case 3:
            return input.PickValueInArray(kNonPositions);
        default:
            return input.ConsumeFloatingPoint<double>();
    }
}

// A level file of up to 21 levels, or a count of 0 or below, with foreign values among the kinds.
void writeStartingFile(FuzzedDataProvider& input) {
    const auto count = static_cast<std::int16_t>(input.ConsumeIntegralInRange(-2, 21));
    const std::uint8_t seed = input.ConsumeIntegral<std::uint8_t>();
    constexpr CellKind kValues[] = {0, 0, 0, 1, 2, 3, 7, -1};
    writeFileBytes("levels.qdl", formatLevels(seededLevels(seed, count, kValues), count));
}

bool sameCells(const LevelStore& a, const LevelStore& b) {
    for (int level = 0; level < LevelStore::kLevelSlots; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                if (a.get(level, row, column) != b.get(level, row, column)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// One of the keys that act on the selection or a floating block, or on the level without them.
void selectionKey(LevelEditor& editor, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            editor.selectAll();
            break;
        case 1:
            editor.copyLevel();
            break;
        case 2:
            editor.cutSelection();
            break;
        case 3:
            editor.clearSelection();
            break;
        case 4:
            editor.placeFloat();
            break;
        case 5:
            editor.escape();
            break;
        case 6:
            editor.flipLeftRight();
            break;
        case 7:
            editor.flipTopBottom();
            break;
        default:
            editor.shiftLevel(input.ConsumeIntegralInRange(-1, 1),
                              input.ConsumeIntegralInRange(-1, 1));
            break;
    }
}

// Ctrl+V of what was copied, or of text and a note of where it came from as any program may put
// them on the clipboard.
void paste(LevelEditor& editor, RecordingView& view, FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        view.clipboard = input.ConsumeRandomLengthString(96);
        view.clipboardOrigin.reset();
        if (input.ConsumeBool()) {
            view.clipboardOrigin = input.ConsumeRandomLengthString(8);
        }
    }
    editor.pasteLevel();
}

// Checks the rules after a step, then lets the view forget the step, which keeps it small.
void checkInvariants(const LevelEditor& editor, RecordingView& view) {
    const std::int16_t count = editor.levelCount();
    require(count >= 0 && count <= LevelStore::kLevelSlots, "levelCount stays within 0 … 21");
    require(view.selectorMin() == 1, "the selector's minimum stays 1");
    require(view.selectorValue() == editor.currentLevel() + 1,
            "the selector stands at currentLevel + 1");
    require(view.selectorMax() == std::max<std::int16_t>(count, 1),
            "the selector's maximum is levelCount, or 1 with no level");
    require(view.status.empty(), "every handler ends with an empty status");
    require(view.pointsOutsideFrame == 0, "every plotted point lies inside the frame");
    const std::optional<CellRect> outline = editor.selection().outline();
    require(!outline || (count > 0 && CellRect::wholeLevel().contains(outline->topLeft()) &&
                         CellRect::wholeLevel().contains(outline->bottomRight())),
            "a selection or a floating block lies inside a level in use");
    view.forget();
}

// Saves, after another program may have written levels.qdl, with the user's answer to the
// question that this brings. changedOnDisk says whether levels.qdl is no longer what the editor
// read or last saved.
void saveAndCheck(LevelEditor& editor, RecordingView& view, FuzzedDataProvider& input,
                  bool& changedOnDisk) {
    if (input.ConsumeBool()) {
        // Another size than the file's: a rewrite of the same size within one tick of the file
        // system's clock looks like no change.
        std::string outside = "changed outside\r\n";
        if (readFileBytes("levels.qdl").size() == outside.size()) {
            outside += "\r\n";
        }
        writeFileBytes("levels.qdl", outside);
        changedOnDisk = true;
    }
    view.overwriteAnswer = input.ConsumeBool();
    const std::string onDisk = readFileBytes("levels.qdl");
    const std::string cellsBefore = formatLevels(editor.store(), LevelStore::kLevelSlots);
    const std::size_t questionsBefore = view.questions.size();
    editor.Command2_Click();
    require(view.questions.size() == questionsBefore + (changedOnDisk ? 1 : 0),
            "Save asks exactly when the file changed on disk");
    const bool saved = !changedOnDisk || view.overwriteAnswer;
    require(readFileBytes("levels.qdl") ==
                (saved ? formatLevels(editor.store(), editor.levelCount()) : onDisk),
            "Save writes every level in use, unless the user said No");
    require(formatLevels(editor.store(), LevelStore::kLevelSlots) == cellsBefore,
            "Save changes no cell");
    require(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()) == 1,
            "Save leaves no temporary file");
    changedOnDisk = !saved;
}

void press(LevelEditor& editor, Action action, double x, double y) {
    if (action == Action::Down) {
        editor.Form_MouseDown(1, 0, x, y);
    } else if (action == Action::Move) {
        editor.Form_MouseMove(1, 0, x, y);
    } else {
        editor.Form_MouseUp(1, 0, x, y);
    }
}

// A pointer event at a position that is not a number or not finite paints and records nothing.
void pointerStep(LevelEditor& editor, RecordingView& view, Action action,
                 FuzzedDataProvider& input) {
    const double x = pointerValue(input);
    const double y = pointerValue(input);
    if (std::isfinite(x) && std::isfinite(y)) {
        press(editor, action, x, y);
        return;
    }
    const std::size_t pointsBefore = view.points.size();
    const LevelStore cellsBefore = editor.store();
    press(editor, action, x, y);
    require(view.points.size() == pointsBefore, "a non-finite pointer position paints nothing");
    require(sameCells(editor.store(), cellsBefore),
            "a non-finite pointer position records nothing");
}

// What the saves of one input have left behind.
struct Saving {
    int saves = 0;
    bool changedOnDisk = false;
};

void step(LevelEditor& editor, RecordingView& view, FuzzedDataProvider& input, Saving& saving) {
    const auto action = static_cast<Action>(input.ConsumeIntegralInRange(0, kActions - 1));
    switch (action) {
        case Action::Solid:
            editor.Command1_Click();
            break;
        case Action::Explosive:
            editor.Command5_Click();
            break;
        case Action::Strong:
            editor.Command6_Click();
            break;
        case Action::EmptyBrush:
            editor.Command3_Click();
            break;
        case Action::Down:
        case Action::Move:
        case Action::Up:
            pointerStep(editor, view, action, input);
            break;
        case Action::Selector:
            view.userMovesSelector(input.ConsumeIntegral<std::int16_t>());
            break;
        case Action::New:
            editor.Command4_Click();
            break;
        case Action::Delete:
            editor.Command7_Click();
            break;
        case Action::Save:
            if (saving.saves++ < kMostSavesPerInput) {
                saveAndCheck(editor, view, input, saving.changedOnDisk);
            }
            break;
        case Action::Undo:
            editor.undo();
            break;
        case Action::Redo:
            editor.redo();
            break;
        case Action::ChooseTool:
            editor.chooseTool(input.PickValueInArray(kTools));
            break;
        case Action::SelectionKey:
            selectionKey(editor, input);
            break;
        case Action::Paste:
            paste(editor, view, input);
            break;
    }
}

// Every slot, in use or not, as undo must give back even what an unused slot held.
struct Levels {
    LevelStore store;
    std::int16_t count;

    explicit Levels(const LevelEditor& editor)
        : store(editor.store()), count(editor.levelCount()) {}
    bool sameAs(const LevelEditor& editor) const {
        return count == editor.levelCount() && sameCells(store, editor.store());
    }
};

// Undoes every edit, then redoes as many, checking the rules after each.
void undoAndRedoEverything(LevelEditor& editor, RecordingView& view, const Levels& loaded) {
    const Levels edited(editor);
    std::size_t undone = 0;
    while (editor.canUndo()) {
        editor.undo();
        checkInvariants(editor, view);
        ++undone;
    }
    if (editor.history().forgottenCount() == 0) {
        require(loaded.sameAs(editor), "undoing every edit gives back the levels as loaded");
    }
    for (std::size_t redone = 0; redone < undone; ++redone) {
        require(editor.canRedo(), "every edit undone can be redone");
        editor.redo();
        checkInvariants(editor, view);
    }
    require(edited.sameAs(editor),
            "redoing every edit undone gives back the levels as they were before the undoing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const TemporaryFolder folder;
    writeStartingFile(input);
    RecordingView view;
    LevelEditor editor(view);
    view.attach(editor);
    Saving saving;
    try {
        editor.Form_Activate();
        checkInvariants(editor, view);
        const Levels loaded(editor);
        while (input.remaining_bytes() > 0) {
            step(editor, view, input, saving);
            checkInvariants(editor, view);
        }
        undoAndRedoEverything(editor, view, loaded);
    } catch (const std::exception& failure) {
        require(false, std::string("a handler failed: ") + failure.what());
    }
    return 0;
}

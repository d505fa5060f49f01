#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>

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
    Save
};
constexpr int kActions = static_cast<int>(Action::Save) + 1;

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

// Checks the rules after a step, then lets the view forget the step, which keeps it small.
void checkInvariants(const LevelEditor& editor, RecordingView& view) {
    const std::int16_t count = editor.levelCount();
    require(count >= 0 && count <= LevelStore::kLevelSlots, "levelCount stays within 0 … 21");
    require(view.selectorValue() == editor.currentLevel() + 1,
            "the selector stands at currentLevel + 1");
    require(view.selectorMax() == std::max<std::int16_t>(count, 1),
            "the selector's maximum is levelCount, or 1 with no level");
    require(view.status.empty(), "every handler ends with an empty status");
    require(view.pointsOutsideFrame == 0, "every plotted point lies inside the frame");
    view.forget();
}

// Saves, after another program may have written levels.qdl, with the user's answer to the
// question that this brings.
void saveAndCheck(LevelEditor& editor, RecordingView& view, FuzzedDataProvider& input) {
    const bool changedOutside = input.ConsumeBool();
    view.overwriteAnswer = input.ConsumeBool();
    const std::string outside = "0\r\n";
    if (changedOutside) {
        writeFileBytes("levels.qdl", outside);
    }
    const std::string cellsBefore = formatLevels(editor.store(), LevelStore::kLevelSlots);
    const std::size_t questionsBefore = view.questions.size();
    editor.Command2_Click();
    require(view.questions.size() == questionsBefore + (changedOutside ? 1 : 0),
            "Save asks exactly when the file changed on disk");
    const bool saved = !changedOutside || view.overwriteAnswer;
    require(readFileBytes("levels.qdl") ==
                (saved ? formatLevels(editor.store(), editor.levelCount()) : outside),
            "Save writes every level in use, unless the user said No");
    require(formatLevels(editor.store(), LevelStore::kLevelSlots) == cellsBefore,
            "Save changes no cell");
    require(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()) == 1,
            "Save leaves no temporary file");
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

void step(LevelEditor& editor, RecordingView& view, FuzzedDataProvider& input, int& saves) {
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
            if (saves++ < kMostSavesPerInput) {
                saveAndCheck(editor, view, input);
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const TemporaryFolder folder;
    writeStartingFile(input);
    RecordingView view;
    LevelEditor editor(view);
    view.attach(editor);
    int saves = 0;
    try {
        editor.Form_Activate();
        checkInvariants(editor, view);
        while (input.remaining_bytes() > 0) {
            step(editor, view, input, saves);
            checkInvariants(editor, view);
        }
    } catch (const std::exception& failure) {
        require(false, std::string("a handler failed: ") + failure.what());
    }
    return 0;
}

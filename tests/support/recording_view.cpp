/*
 * A fake view that records each call as a named entry, tagged with how many points had been
 * plotted by then. It keeps the values set and the questions asked, and answers questions from
 * preset fields. Its selector imitates a scroll bar: setting the minimum, maximum or value clamps
 * the position. Each real move counts a notification, is recorded, and calls the attached editor's
 * VScroll1_Change. forget clears the recordings but keeps the selector state and the preset
 * answers.
 */
#include "recording_view.h"

#include <algorithm>

#include "level_canvas.h"
#include "level_editor.h"

namespace qlb {

namespace {

std::string text(Colour colour) {
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue);
}

}  // namespace

// The point count at the time of the call lets a test tell which points were plotted before or
// after that call.
void RecordingView::record(std::string what) {
    calls.push_back({std::move(what), points.size()});
}

// The pen paints a square spanning from x − kPenReach to x + kPenWidth − 1 − kPenReach, and
// likewise on y. A point is inside only when the whole square lies strictly within the frame,
// without touching its left, top, right − 1 or bottom − 1 pixels.
bool RecordingView::insideFrame(double x, double y) {
    using namespace LevelCanvas;
    // The square's first and last pixels against the outline's.
    const double first = -kPenReach;
    const double last = kPenWidth - 1 - kPenReach;
    return x + first > kFrame.left && x + last < kFrame.right - 1 && y + first > kFrame.top &&
           y + last < kFrame.bottom - 1;
}

void RecordingView::plotPoint(double x, double y, Colour colour) {
    points.push_back({x, y, colour});
    // Points outside the frame are still kept; the separate count lets a test check that nothing
    // was drawn over the frame.
    if (!insideFrame(x, y)) {
        ++pointsOutsideFrame;
    }
}

void RecordingView::setStatus(const std::string& value) {
    status = value;
    record("status " + value);
}

void RecordingView::setBrushCaption(const std::string& value) {
    brushCaption = value;
    record("caption " + value);
}

void RecordingView::setBrushColour(Colour colour) {
    brushColour = colour;
    record("colour " + text(colour));
}

void RecordingView::moveTo(std::int16_t value) {
    // A position that does not change neither notifies nor records, as a scroll bar raises no
    // change event.
    if (value == value_) {
        return;
    }
    // value_ is set before the editor is called, so the editor reads the new position.
    value_ = value;
    ++notifications;
    record("changed " + std::to_string(value));
    if (editor_ != nullptr) {
        editor_->VScroll1_Change();
    }
}

// A range set from one end keeps the other end from crossing it, as the window's scroll bar does.
void RecordingView::setSelectorMin(std::int16_t value) {
    min_ = value;
    max_ = std::max(max_, min_);
    record("min " + std::to_string(value));
    // The old position is clamped into the new range; it counts as a move only if clamping changed
    // it.
    moveTo(std::clamp(value_, min_, max_));
}

void RecordingView::setSelectorMax(std::int16_t value) {
    max_ = value;
    min_ = std::min(min_, max_);
    record("max " + std::to_string(value));
    moveTo(std::clamp(value_, min_, max_));
}

void RecordingView::setSelectorLargeChange(std::int16_t step) {
    largeChange = step;
    record("large " + std::to_string(step));
}

void RecordingView::setSelectorSmallChange(std::int16_t step) {
    smallChange = step;
    record("small " + std::to_string(step));
}

void RecordingView::setSelectorValue(std::int16_t value) {
    record("value " + std::to_string(value));
    // The value is clamped before moving, so setting 9 on a range of 1 to 5 moves to 5, and
    // setting 5 when already there records the request but no move.
    moveTo(std::clamp(value, min_, max_));
}

void RecordingView::showMessage(const std::string& value) {
    messages.push_back(value);
    record("message " + value);
}

bool RecordingView::confirmOverwrite(const std::string& question) {
    questions.push_back(question);
    record("question " + question);
    return overwriteAnswer;
}

RestoreAnswer RecordingView::askToRestore(const std::string& question) {
    questions.push_back(question);
    record("restore? " + question);
    return restoreAnswer;
}

bool RecordingView::askToDelete(const std::string& question) {
    questions.push_back(question);
    record("delete? " + question);
    return deleteAnswer;
}

void RecordingView::levelsChanged(const LevelChange& change) {
    changes.push_back({change.extent, change.first, change.last,
                       std::vector<CellChange>(change.cells.begin(), change.cells.end()),
                       change.shown});
}

void RecordingView::focusSolidButton() {
    record("focus Solid");
}

std::vector<std::string> RecordingView::callNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls) {
        names.push_back(call.what);
    }
    return names;
}

// The selector's range, position and step sizes, and the preset answers, are left unchanged.
void RecordingView::forget() {
    points.clear();
    calls.clear();
    messages.clear();
    questions.clear();
    changes.clear();
    notifications = 0;
}

}  // namespace qlb

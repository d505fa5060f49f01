#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor_view.h"

namespace qlb {

class LevelEditor;

// An EditorView without a window: it lists what the editor asks of it and keeps a selector
// that notifies the editor the way the window's scroll bar does.
class RecordingView : public EditorView {
  public:
    struct Point {
        double x;
        double y;
        Colour colour;
        friend bool operator==(const Point&, const Point&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Point& p) {
            return out << "(" << p.x << ", " << p.y << " in " << int(p.colour.red) << ","
                       << int(p.colour.green) << "," << int(p.colour.blue) << ")";
        }
    };
    // A call other than plotPoint, with the number of points plotted before it.
    struct Call {
        std::string what;
        std::size_t pointsBefore;
    };

    static constexpr Colour kBackground{212, 208, 200};

    explicit RecordingView(std::int16_t min = 1, std::int16_t max = 1, std::int16_t value = 1)
        : min_(min), max_(std::max(min, max)), value_(std::clamp(value, min_, max_)) {}

    void attach(LevelEditor& editor) { editor_ = &editor; }

    void plotPoint(double x, double y, Colour colour) override;
    Colour backgroundColour() const override { return kBackground; }
    void setStatus(const std::string& text) override;
    void setBrushCaption(const std::string& text) override;
    void setBrushColour(Colour colour) override;
    void setSelectorMin(std::int16_t value) override;
    void setSelectorMax(std::int16_t value) override;
    std::int16_t selectorMax() const { return max_; }
    void setSelectorLargeChange(std::int16_t step) override;
    void setSelectorSmallChange(std::int16_t step) override;
    std::int16_t selectorValue() const override { return value_; }
    void setSelectorValue(std::int16_t value) override;
    void showMessage(const std::string& text) override;
    // Records the question and gives overwriteAnswer.
    bool confirmOverwrite(const std::string& question) override;
    // Records the question and gives restoreAnswer.
    RestoreAnswer askToRestore(const std::string& question) override;
    // Records the question and gives deleteAnswer.
    bool askToDelete(const std::string& question) override;
    void focusSolidButton() override;
    // Kept apart from calls: every edit may change it.
    void setModified(bool value) override { modified.push_back(value); }
    // Kept apart from calls, as a copy: a stroke tells one for every cell it changes.
    void levelsChanged(const LevelChange& change) override;
    // Read by the window's rule: no more than ClipboardText::kMaxBytes.
    ClipboardText clipboardText() const override {
        return clipboard ? ClipboardText::of(*clipboard) : ClipboardText::none();
    }
    void setClipboardText(const std::string& text) override {
        clipboard = text;
        clipboardOrigin.reset();
    }
    void setClipboardBlock(const std::string& text, const std::string& origin) override {
        clipboard = text;
        clipboardOrigin = origin;
    }
    std::optional<std::string> clipboardBlockOrigin() const override { return clipboardOrigin; }

    // The user moves the selector's thumb to value (kept inside the range).
    void userMovesSelector(std::int16_t value) { setSelectorValue(value); }

    // Whether a 4-pixel point at (x, y) stays clear of the frame drawn around the canvas.
    static bool insideFrame(double x, double y);

    std::int16_t selectorMin() const { return min_; }
    std::vector<std::string> callNames() const;
    void forget();

    std::vector<Point> points;
    std::vector<Call> calls;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool overwriteAnswer = false;
    RestoreAnswer restoreAnswer = RestoreAnswer::Later;
    bool deleteAnswer = false;
    std::string status;
    // Nothing until the editor sets them, so that a test sees what the editor wrote.
    std::optional<std::string> brushCaption;
    std::optional<Colour> brushColour;
    std::int16_t largeChange = 1;
    std::int16_t smallChange = 1;
    int notifications = 0;
    std::vector<bool> modified;  // every setModified, in order; kept across forget()
    // A change as told, its cells copied.
    struct Change {
        LevelChange::Extent extent;
        int first;
        int last;
        std::vector<CellChange> cells;
        int shown;
        friend bool operator==(const Change&, const Change&) = default;
    };
    std::vector<Change> changes;
    std::optional<std::string> clipboard;  // the system clipboard's text
    // The editor's note beside it; set the text alone for text another program put there.
    std::optional<std::string> clipboardOrigin;
    int pointsOutsideFrame = 0;  // kept across forget()

  private:
    void record(std::string what);
    void moveTo(std::int16_t value);

    LevelEditor* editor_ = nullptr;
    std::int16_t min_;
    std::int16_t max_;
    std::int16_t value_;
};

}  // namespace qlb

#pragma once

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <bitset>
#include <chrono>
#include <optional>

#include "colour.h"
#include "level_change.h"
#include "level_picture.h"
#include "level_set.h"
#include "level_sheet.h"

namespace qlb {

class LevelThumbnail;

// Every level in use as a small numbered picture, all at once, the level shown marked. A click
// on a picture chooses its level; a drag takes a level to another place; with the focus, the
// arrow keys, Home and End choose the level beside, above, below, first or last.
class LevelStrip : public QWidget {
    Q_OBJECT

  public:
    // As many to a row as on the sheet of every level the command line draws, until the window
    // lays the strip out otherwise.
    static constexpr int kColumns = LevelSheet::kColumns;
    static constexpr int kGap = 4;
    // What a stroke paints, and what the pictures' tooltips and accessible names say, follow
    // the levels at most 25 times a second.
    static constexpr std::chrono::milliseconds kRefreshInterval{40};

    LevelStrip(const LevelSet& levels, Colour background, QWidget* parent);

    // Redraws what the change says changed: a stroke's cells alone at once, whole levels when
    // their pictures are next painted.
    void levelsChanged(const LevelChange& change);
    void showLevel(int level);
    // Repaints what changed and describes it now, rather than at the next refresh.
    void refresh();

    // Lays the pictures out in rows of this many, each slot's place kept whether in use or not.
    void setColumns(int columns);
    int columns() const { return columns_; }
    // The strip's size with its pictures in rows of this many.
    QSize sizeFor(int columns) const;
    // From the top left of one picture to that of the next on the right and on the next row.
    QSize pitch() const;

    const LevelThumbnail& thumbnail(int level) const { return *thumbnails_.at(level); }
    // The level whose picture is at pos, if any is in use there.
    std::optional<int> levelAt(QPoint pos) const;

  signals:
    void levelChosen(int level);
    void levelDragged(int from, int to);

  protected:
    bool event(QEvent* event) override;
    // Draws a picture whose level changed as it is about to be painted.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The level's picture is drawn whole when next painted, and described at the next refresh.
    void markUndrawn(int level);
    void drawIfUndrawn(LevelThumbnail& thumbnail);
    void drawCells(const LevelChange& change);
    void refreshSoon();
    void repaintCells();
    void describeChanged();
    // Shows as many pictures as levels are in use.
    void followCount();
    void setDropTarget(std::optional<int> level);
    void choose(int level);
    // Keeps the level picked for a drag, wherever a change takes it; a drag whose level goes
    // ends, dropping nothing.
    void followPicked(const LevelChange& change);
    void endDrag();

    const LevelSet& levels_;
    LevelPicture picture_;
    std::array<LevelThumbnail*, LevelSet::kMaxCount> thumbnails_{};
    // Levels whose pictures are drawn when next painted: so the levels read at start-up are
    // drawn once, in the first frame, and a hidden strip draws nothing.
    std::bitset<LevelSet::kMaxCount> undrawn_;
    std::bitset<LevelSet::kMaxCount> undescribed_;
    // The cells painted since the last refresh, one rectangle a picture. Repainting them and
    // describing the levels for every pointer move of a stroke cost the stroke more than its
    // own painting (bench/README.md).
    std::array<QRect, LevelSet::kMaxCount> repaint_{};
    QTimer refresh_;
    int shown_ = -1;
    int columns_ = 0;
    // The level whose picture the mouse went down on, where it stands now, and whether the
    // mouse has moved far enough to drag it.
    std::optional<int> pressed_;
    QPoint pressedAt_;
    bool dragging_ = false;
    std::optional<int> dropTarget_;
};

}  // namespace qlb

/*
 * Shows every level of the set as a thumbnail in a grid of columns_ columns; thumbnails past the
 * count are hidden. Changes only mark bits: an undrawn picture is redrawn when its thumbnail next
 * paints, through the event filter. Cell edits to a drawn, visible picture are drawn at once, and
 * their rectangles are gathered in repaint_. A single-shot timer then repaints those areas and
 * rewrites pending descriptions together. Presses choose a level, drags mark a drop target, a
 * release emits levelDragged, and the arrow, Home and End keys move the choice.
 */
#include "level_strip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "brick_count.h"
#include "level_thumbnail.h"

namespace qlb {

LevelStrip::LevelStrip(const LevelSet& levels, Colour background, QWidget* parent)
    : QWidget(parent), levels_(levels), picture_(background, LevelThumbnail::kCellSize) {
    setObjectName(QStringLiteral("LevelStrip"));
    setAccessibleName(QStringLiteral("Levels"));
    setFocusPolicy(Qt::StrongFocus);
    // Single-shot, and started only when not already running, so a burst of changes within
    // kRefreshInterval costs one repaint and one round of descriptions.
    refresh_.setSingleShot(true);
    refresh_.setInterval(kRefreshInterval);
    connect(&refresh_, &QTimer::timeout, this, &LevelStrip::refresh);
    const QSize pictureSize(picture_.width(), picture_.height());
    // All kMaxCount thumbnails exist for the strip's whole life; followCount only hides those past
    // the count.
    for (int level = 0; level < LevelSet::kMaxCount; ++level) {
        auto* const thumbnail = new LevelThumbnail(level, pictureSize, this);
        thumbnail->installEventFilter(this);
        thumbnails_[static_cast<std::size_t>(level)] = thumbnail;
    }
    setColumns(kColumns);
    // A change spanning every level marks all pictures undrawn and undescribed, and sets
    // visibility by the count.
    levelsChanged(LevelChange::ofLevels(0, LevelSet::kMaxCount - 1, 0));
}

QSize LevelStrip::pitch() const {
    return thumbnails_.front()->size() + QSize(kGap, kGap);
}

QSize LevelStrip::sizeFor(int columns) const {
    // Rows come by ceiling division, plus one gap on the far edges; for example, 10 levels in 3
    // columns take 4 rows.
    const int rows = (LevelSet::kMaxCount + columns - 1) / columns;
    return QSize(columns * pitch().width(), rows * pitch().height()) + QSize(kGap, kGap);
}

void LevelStrip::setColumns(int columns) {
    // Clamped to between 1 and kMaxCount, so a zero or negative count cannot cause a division by
    // zero below.
    columns_ = std::clamp(columns, 1, LevelSet::kMaxCount);
    for (int level = 0; level < LevelSet::kMaxCount; ++level) {
        thumbnails_[static_cast<std::size_t>(level)]->move(
            kGap + level % columns_ * pitch().width(), kGap + level / columns_ * pitch().height());
    }
    setFixedSize(sizeFor(columns_));
}

void LevelStrip::levelsChanged(const LevelChange& change) {
    followPicked(change);
    if (change.extent == LevelChange::Extent::Cells) {
        // Cell changes are drawn straight into a picture only when the strip is visible and that
        // picture is up to date; otherwise the whole picture is redrawn on its next paint.
        if (isVisible() && !undrawn_.test(static_cast<std::size_t>(change.first))) {
            drawCells(change);
        } else {
            markUndrawn(change.first);
        }
        return;
    }
    // Any other change marks every level in its range, clamped to valid indices, for a full
    // redraw, then re-sets visibility by the count.
    const int last = std::min(change.last, LevelSet::kMaxCount - 1);
    for (int level = std::max(change.first, 0); level <= last; ++level) {
        markUndrawn(level);
    }
    followCount();
}

void LevelStrip::markUndrawn(int level) {
    undrawn_.set(static_cast<std::size_t>(level));
    undescribed_.set(static_cast<std::size_t>(level));
    thumbnails_.at(static_cast<std::size_t>(level))->update();
    refreshSoon();
}

bool LevelStrip::eventFilter(QObject* watched, QEvent* event) {
    auto* const thumbnail = qobject_cast<LevelThumbnail*>(watched);
    if (thumbnail != nullptr && event->type() == QEvent::Paint) {
        // The filter sees the paint before the thumbnail does, so the picture is current when it
        // paints; returning the base result lets the paint go on.
        drawIfUndrawn(*thumbnail);
    }
    return QWidget::eventFilter(watched, event);
}

void LevelStrip::drawIfUndrawn(LevelThumbnail& thumbnail) {
    const auto level = static_cast<std::size_t>(thumbnail.index());
    if (undrawn_.test(level)) {
        // Cleared before drawing, so each picture is drawn once per change that marked it.
        undrawn_.reset(level);
        picture_.draw(levels_.store(), thumbnail.index(), thumbnail.pixels());
    }
}

void LevelStrip::refreshSoon() {
    // A hidden strip starts no timer; showEvent starts one later for pending descriptions.
    if (isVisible() && !refresh_.isActive()) {
        refresh_.start();
    }
}

void LevelStrip::refresh() {
    repaintCells();
    describeChanged();
}

void LevelStrip::drawCells(const LevelChange& change) {
    LevelThumbnail& thumbnail = *thumbnails_.at(static_cast<std::size_t>(change.first));
    const int cell = LevelThumbnail::kCellSize;
    for (const CellChange& changed : change.cells) {
        picture_.drawCell(levels_.store(), change.first, changed.row, changed.column,
                          thumbnail.pixels());
        // Unions each changed cell's square into that level's pending repaint area; for example,
        // row 2, column 5 at a cell size of 4 adds a 4 by 4 square at the picture origin plus (20,
        // 8).
        repaint_[static_cast<std::size_t>(change.first)] |=
            QRect(thumbnail.pictureOrigin() + QPoint(changed.column, changed.row) * cell,
                  QSize(cell, cell));
    }
    undescribed_.set(static_cast<std::size_t>(change.first));
    refreshSoon();
}

void LevelStrip::followCount() {
    for (int level = 0; level < LevelSet::kMaxCount; ++level) {
        thumbnails_[static_cast<std::size_t>(level)]->setVisible(level < levels_.count());
    }
}

void LevelStrip::showLevel(int level) {
    shown_ = levels_.count() > 0 ? level : -1;
    const QString shown =
        shown_ < 0 ? QStringLiteral("No levels")
                   : QStringLiteral("Level %1 of %2 shown").arg(shown_ + 1).arg(levels_.count());
    if (shown != accessibleDescription()) {
        setAccessibleDescription(shown);
    }
    for (LevelThumbnail* thumbnail : thumbnails_) {
        thumbnail->setShown(thumbnail->index() == shown_);
    }
}

void LevelStrip::repaintCells() {
    for (int level = 0; level < LevelSet::kMaxCount; ++level) {
        QRect& repaint = repaint_[static_cast<std::size_t>(level)];
        if (!repaint.isNull()) {
            thumbnails_[static_cast<std::size_t>(level)]->update(repaint);
            repaint = QRect();
        }
    }
}

void LevelStrip::describeChanged() {
    for (int level = 0; level < LevelSet::kMaxCount; ++level) {
        if (undescribed_.test(static_cast<std::size_t>(level))) {
            thumbnails_[static_cast<std::size_t>(level)]->describe(
                QStringLiteral("Level %1: %2")
                    .arg(level + 1)
                    .arg(QString::fromStdString(BrickCount::of(levels_.store(), level).text())));
        }
    }
    undescribed_.reset();
}

std::optional<int> LevelStrip::levelAt(QPoint pos) const {
    // Only levels below the count are hit-tested, so a point over a hidden thumbnail gives
    // nothing.
    for (int level = 0; level < levels_.count(); ++level) {
        if (thumbnails_[static_cast<std::size_t>(level)]->geometry().contains(pos)) {
            return level;
        }
    }
    return std::nullopt;
}

void LevelStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (undescribed_.any()) {
        refreshSoon();  // after the pictures are on screen
    }
}

bool LevelStrip::event(QEvent* event) {
    // The strip serves tooltips itself from the thumbnail under the pointer, and consumes the
    // event either way.
    if (event->type() == QEvent::ToolTip) {
        const auto* const help = static_cast<QHelpEvent*>(event);
        if (const std::optional<int> level = levelAt(help->pos())) {
            QToolTip::showText(help->globalPos(), thumbnail(*level).toolTip(), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

void LevelStrip::paintEvent(QPaintEvent*) {
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LevelStrip::choose(int level) {
    // Out-of-range levels and the level already shown emit nothing, so the keys stop at the ends.
    if (level >= 0 && level < levels_.count() && level != shown_) {
        emit levelChosen(level);
    }
}

void LevelStrip::mousePressEvent(QMouseEvent* event) {
    pressed_ = levelAt(event->position().toPoint());
    pressedAt_ = event->position().toPoint();
    dragging_ = false;
    if (pressed_) {
        choose(*pressed_);
    }
}

void LevelStrip::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    // The drag begins only once the pointer has moved the platform's drag distance, measured as
    // Manhattan length.
    if (!dragging_ && (pos - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (dragging_) {
        setDropTarget(levelAt(pos));
    }
}

void LevelStrip::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<int> from = pressed_;
    // A drop counts only after a real drag onto another level; endDrag runs first, so the cursor
    // and the target mark are cleared before the signal.
    const std::optional<int> to = dragging_ ? levelAt(event->position().toPoint()) : std::nullopt;
    endDrag();
    if (from && to && *from != *to) {
        emit levelDragged(*from, *to);
    }
}

void LevelStrip::followPicked(const LevelChange& change) {
    if (!pressed_) {
        return;
    }
    pressed_ = change.whereNow(*pressed_);
    if (!pressed_) {
        endDrag();  // the level picked is gone: its drop would move another
    }
}

void LevelStrip::endDrag() {
    pressed_.reset();
    dragging_ = false;
    unsetCursor();
    setDropTarget(std::nullopt);
}

void LevelStrip::setDropTarget(std::optional<int> level) {
    if (level == pressed_) {
        level.reset();  // back where it came from: no move
    }
    // The old target's mark is cleared before the new one is set, so at most one thumbnail shows
    // as a target.
    if (dropTarget_) {
        thumbnails_[static_cast<std::size_t>(*dropTarget_)]->setDropTarget(false);
    }
    dropTarget_ = level;
    if (dropTarget_) {
        thumbnails_[static_cast<std::size_t>(*dropTarget_)]->setDropTarget(true);
    }
}

void LevelStrip::keyPressEvent(QKeyEvent* event) {
    // With no levels, last is -1 and shown_ is -1, so choose rejects every key.
    const int last = levels_.count() - 1;
    switch (event->key()) {
        case Qt::Key_Left:
            choose(shown_ - 1);
            break;
        case Qt::Key_Right:
            choose(shown_ + 1);
            break;
        case Qt::Key_Up:
            // Up and Down move a whole row, clamped to the first and last level; for example, from
            // level 5 with 4 columns, Up chooses 1 and Down chooses 9 if it exists.
            choose(std::max(shown_ - columns_, 0));
            break;
        case Qt::Key_Down:
            choose(std::min(shown_ + columns_, last));
            break;
        case Qt::Key_Home:
            choose(0);
            break;
        case Qt::Key_End:
            choose(last);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace qlb

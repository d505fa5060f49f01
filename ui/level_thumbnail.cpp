#include "level_thumbnail.h"

#include <QPaintEvent>
#include <QPainter>

namespace qlb {

LevelThumbnail::LevelThumbnail(int index, QSize pictureSize, QWidget* parent)
    : QWidget(parent),
      index_(index),
      pixels_(static_cast<std::size_t>(pictureSize.width() * pictureSize.height())),
      picture_(reinterpret_cast<const uchar*>(pixels_.data()), pictureSize.width(),
               pictureSize.height(), QImage::Format_RGB32),
      number_(QString::number(index + 1)) {
    setFixedSize(pictureSize.width() + 2 * kBorder,
                 pictureSize.height() + 2 * kBorder + kNumberHeight);
    // The strip takes the mouse over every picture: clicks, drags and tooltips.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // It paints every pixel it has, so nothing behind it is painted first: a stroke repaints
    // a few of its cells many times a second.
    setAttribute(Qt::WA_OpaquePaintEvent);
    number_.setTextFormat(Qt::PlainText);
}

PixelImage LevelThumbnail::pixels() {
    return {pixels_.data(), picture_.width(), picture_.height(), picture_.width()};
}

void LevelThumbnail::setShown(bool shown) {
    if (shown != shown_) {
        shown_ = shown;
        update();
    }
}

void LevelThumbnail::setDropTarget(bool target) {
    if (target != dropTarget_) {
        dropTarget_ = target;
        update();
    }
}

void LevelThumbnail::describe(const QString& text) {
    if (text != toolTip()) {
        setToolTip(text);
        setAccessibleName(text);
    }
}

void LevelThumbnail::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect frame(0, 0, width(), picture_.height() + 2 * kBorder);
    const QRect numberArea(0, frame.bottom() + 1, width(), kNumberHeight);
    const QPalette& colours = palette();
    // Most repaints are a few cells of a stroke: only what the repaint needs is drawn.
    const QRect exposed = event->rect();
    if (exposed.intersects(frame)) {
        painter.fillRect(frame, shown_ ? colours.color(QPalette::Highlight)
                                       : colours.color(QPalette::Window).darker(130));
        painter.drawImage(pictureOrigin(), picture_);
        if (dropTarget_) {
            painter.setPen(QPen(colours.color(QPalette::HighlightedText), 2, Qt::DashLine));
            painter.drawRect(frame.adjusted(1, 1, -1, -1));
        }
    }
    if (exposed.intersects(numberArea)) {
        painter.fillRect(numberArea, colours.color(QPalette::Window));
        QFont font = painter.font();
        font.setBold(shown_);
        painter.setFont(font);
        painter.setPen(colours.color(QPalette::WindowText));
        number_.prepare(QTransform(), font);
        const QSizeF size = number_.size();
        painter.drawStaticText(QPointF(numberArea.center().x() + 1 - size.width() / 2,
                                       numberArea.center().y() + 1 - size.height() / 2),
                               number_);
    }
}

}  // namespace qlb

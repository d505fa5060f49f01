#include "level_thumbnail.h"

#include <QPainter>

namespace qlb {

LevelThumbnail::LevelThumbnail(int index, QSize pictureSize, QWidget* parent)
    : QWidget(parent), index_(index), picture_(pictureSize, QImage::Format_RGB32) {
    setFixedSize(pictureSize.width() + 2 * kBorder,
                 pictureSize.height() + 2 * kBorder + kNumberHeight);
    // The strip takes the mouse over every picture: clicks, drags and tooltips.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    picture_.fill(Qt::black);
}

PixelImage LevelThumbnail::pixels() {
    return {reinterpret_cast<std::uint32_t*>(picture_.bits()), picture_.width(), picture_.height(),
            picture_.bytesPerLine() / 4};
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

void LevelThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame(0, 0, width(), picture_.height() + 2 * kBorder);
    const QPalette& colours = palette();
    painter.fillRect(frame, shown_ ? colours.color(QPalette::Highlight)
                                   : colours.color(QPalette::Window).darker(130));
    painter.drawImage(pictureOrigin(), picture_);
    if (dropTarget_) {
        painter.setPen(QPen(colours.color(QPalette::HighlightedText), 2, Qt::DashLine));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
    const QRect numberArea(0, frame.bottom() + 1, width(), kNumberHeight);
    QFont font = painter.font();
    font.setBold(shown_);
    painter.setFont(font);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(numberArea, Qt::AlignCenter, QString::number(index_ + 1));
}

}  // namespace qlb

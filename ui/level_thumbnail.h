#pragma once

#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QWidget>
#include <vector>

#include "pixel_image.h"

namespace qlb {

// One level's picture in the strip, numbered, framed, and marked while its level is shown or
// while a dragged level would land on it. Its pixels are drawn by the strip.
class LevelThumbnail : public QWidget {
    Q_OBJECT

  public:
    // The picture's cells are kCellSize pixels square.
    static constexpr int kCellSize = 2;
    static constexpr int kBorder = 2;
    static constexpr int kNumberHeight = 16;

    LevelThumbnail(int index, QSize pictureSize, QWidget* parent);

    int index() const { return index_; }
    // The picture's live pixels, to draw into; update() what changed.
    PixelImage pixels();
    // Where the picture's pixel (x, y) is on the thumbnail.
    QPoint pictureOrigin() const { return {kBorder, kBorder}; }

    void setShown(bool shown);
    bool isShown() const { return shown_; }
    void setDropTarget(bool target);
    bool isDropTarget() const { return dropTarget_; }
    // The tooltip and accessible name, set only when they change.
    void describe(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int index_;
    // The pixels, written directly; picture_ only views them, so that drawing a cell never
    // detaches the image from a copy the toolkit keeps for painting and copies it whole.
    std::vector<QRgb> pixels_;
    QImage picture_;
    // Laid out once: a strip of twenty repaints them all.
    QStaticText number_;
    bool shown_ = false;
    bool dropTarget_ = false;
};

}  // namespace qlb

#pragma once

#include "callback_ref.h"
#include "colour.h"
#include "digit_font.h"
#include "level_picture.h"
#include "level_store.h"
#include "pixel_buffer.h"

namespace qlb {

// Every level in use as one picture, laid out as the window's strip shows them: each level's
// picture framed, its number (counted from 1) under it, seven to a row, on the canvas's
// background. Its parts grow with the cell size, so that the numbers stay readable beside the
// levels.
class LevelSheet {
  public:
    static constexpr int kColumns = 7;
    // The strip's frame, the face a little darker, and the window's text.
    static constexpr Colour kFrameColour{0x5B, 0x62, 0x6C};
    static constexpr Colour kNumberColour{0x00, 0x00, 0x00};

    struct Point {
        int x;
        int y;
    };

    // count: the levels in use, at least one.
    LevelSheet(int count, int cellSize);

    int width() const { return gap_ + columns() * (tileWidth() + gap_); }
    int height() const { return gap_ + rows() * (tileHeight() + gap_); }
    // Where the picture of level, counted from 0, has its top left pixel.
    Point pictureOrigin(int level) const;

    // Draws the sheet a band of rows at a time, top to bottom, handing each to take, which may
    // keep nothing of it but a copy: the band's pixels are drawn over for the next one.
    using BandHandler = CallbackRef<void(const PixelBuffer& band)>;
    void draw(const LevelStore& store, BandHandler take) const;
    // The whole sheet at once.
    PixelBuffer draw(const LevelStore& store) const;

  private:
    int columns() const { return count_ < kColumns ? count_ : kColumns; }
    int rows() const { return (count_ + kColumns - 1) / kColumns; }
    int tileWidth() const { return picture_.width() + 2 * border_; }
    int framedHeight() const { return picture_.height() + 2 * border_; }
    // The framed picture and the band its number stands in, a digit's square above and below.
    int tileHeight() const { return framedHeight() + digits_.height() + 2 * digitScale_; }
    void drawTile(const LevelStore& store, int level, PixelImage image) const;

    int count_;
    int border_;
    int gap_;
    int digitScale_;
    DigitFont digits_;
    LevelPicture picture_;
};

}  // namespace qlb

#pragma once

#include <array>
#include <cstddef>

#include "colour.h"
#include "level_store.h"

namespace qlb {

// The one table of kind to colour, Empty's being the background it is given; the canvas and the
// level pictures both draw from it. A table made once a redraw, rather than a colour worked out
// for every cell, keeps a level redraw fast (bench/README.md).
class KindColours {
  public:
    static constexpr Colour kSolidColour{255, 255, 255};
    static constexpr Colour kExplosiveColour{255, 255, 0};
    static constexpr Colour kStrongColour{0, 255, 255};

    explicit KindColours(Colour background)
        : colours_{background, kSolidColour, kExplosiveColour, kStrongColour} {}

    // Whether the kind is one of the four, which alone have a colour.
    static constexpr bool has(CellKind kind) { return kind >= kEmpty && kind <= kStrong; }
    Colour operator[](CellKind kind) const { return colours_[static_cast<std::size_t>(kind)]; }

  private:
    std::array<Colour, 4> colours_;
};

}  // namespace qlb

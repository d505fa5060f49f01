#include "png_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qlb {

namespace {

constexpr std::size_t kMostColours = 256;
constexpr char kColourTypePalette = 3;
constexpr char kFilterNone = 0;
constexpr char kFilterUp = 2;  // each byte less the one above it

// The picture's colours, each pixel's place among them, and its rows with their filters.
struct Indexed {
    std::vector<std::uint32_t> palette;
    std::string rows;
};

// Finds pixel's place in the palette, adding it if new; consecutive pixels are mostly the same.
class PaletteIndex {
  public:
    explicit PaletteIndex(std::vector<std::uint32_t>& palette) : palette_(palette) {}

    char of(std::uint32_t pixel) {
        if (pixel != last_ || palette_.empty()) {
            last_ = pixel;
            lastIndex_ = find(pixel);
        }
        return static_cast<char>(lastIndex_);
    }

  private:
    std::size_t find(std::uint32_t pixel) {
        const auto found = std::find(palette_.begin(), palette_.end(), pixel);
        if (found != palette_.end()) {
            return static_cast<std::size_t>(found - palette_.begin());
        }
        if (palette_.size() == kMostColours) {
            throw std::invalid_argument("a PNG picture here has at most 256 colours");
        }
        palette_.push_back(pixel);
        return palette_.size() - 1;
    }

    std::vector<std::uint32_t>& palette_;
    std::uint32_t last_ = 0;
    std::size_t lastIndex_ = 0;
};

// Each row as its filter byte and then its pixels' places in the palette; a row the same as the
// one above becomes all zeros under the Up filter, which deflate compresses to almost nothing.
Indexed indexed(const PixelBuffer& picture) {
    Indexed result;
    PaletteIndex index(result.palette);
    const auto width = static_cast<std::size_t>(picture.width());
    result.rows.reserve((width + 1) * static_cast<std::size_t>(picture.height()));
    std::string above;
    std::string row(width, '\0');
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* pixels = picture.row(y);
        std::transform(pixels, pixels + width, row.begin(),
                       [&](std::uint32_t pixel) { return index.of(pixel); });
        if (row == above) {
            result.rows += kFilterUp;
            result.rows.append(width, '\0');
        } else {
            result.rows += kFilterNone;
            result.rows += row;
            above = row;
        }
    }
    return result;
}

// zlib refusing: memory running out, or else a fault in how it was called.
[[noreturn]] void failDeflate(int result, const z_stream& stream) {
    if (result == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    throw std::logic_error("deflate failed: " + (stream.msg != nullptr
                                                     ? std::string(stream.msg)
                                                     : "code " + std::to_string(result)));
}

std::string deflated(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) {
        throw std::invalid_argument("the picture is too large for a PNG file made here");
    }
    z_stream stream{};
    // Runs of one byte are nearly all there is: Z_RLE finds them fastest, and as small as a
    // search for longer matches would.
    if (const int result = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE);
        result != Z_OK) {
        failDeflate(result, stream);
    }
    const struct End {
        z_stream& stream;
        ~End() { deflateEnd(&stream); }
    } end{stream};
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // With room for the bound, all of it is done in one call.
    const int result = deflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) {
        failDeflate(result, stream);
    }
    out.resize(stream.total_out);
    return out;
}

void appendWord(std::string& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(word >> shift & 0xff);
    }
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendWord(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out += type;
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeStart);
    appendWord(out, static_cast<std::uint32_t>(
                        crc32(0, checked, static_cast<uInt>(type.size() + data.size()))));
}

std::string header(const PixelBuffer& picture) {
    std::string data;
    appendWord(data, static_cast<std::uint32_t>(picture.width()));
    appendWord(data, static_cast<std::uint32_t>(picture.height()));
    // 8 bits a pixel, a palette; deflate, the five filters, not interlaced.
    data += {8, kColourTypePalette, 0, 0, 0};
    return data;
}

std::string paletteChunk(const std::vector<std::uint32_t>& palette) {
    std::string data;
    for (const std::uint32_t colour : palette) {
        data += {static_cast<char>(colour >> 16 & 0xff), static_cast<char>(colour >> 8 & 0xff),
                 static_cast<char>(colour & 0xff)};
    }
    return data;
}

}  // namespace

std::string pngBytes(const PixelBuffer& picture) {
    if (picture.width() < 1 || picture.height() < 1) {
        throw std::invalid_argument("a PNG picture has at least one pixel");
    }
    const Indexed image = indexed(picture);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header(picture));
    appendChunk(png, "PLTE", paletteChunk(image.palette));
    appendChunk(png, "IDAT", deflated(image.rows));
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace qlb

#include "png_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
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

// Finds pixel's place in the palette, adding it if new; consecutive pixels are mostly the same.
class PaletteIndex {
  public:
    char of(std::uint32_t pixel) {
        if (pixel != last_ || palette_.empty()) {
            last_ = pixel;
            lastIndex_ = find(pixel);
        }
        return static_cast<char>(lastIndex_);
    }

    const std::vector<std::uint32_t>& palette() const { return palette_; }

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

    std::vector<std::uint32_t> palette_;
    std::uint32_t last_ = 0;
    std::size_t lastIndex_ = 0;
};

// zlib refusing: memory running out, or else a fault in how it was called.
[[noreturn]] void failDeflate(int result, const z_stream& stream) {
    if (result == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    throw std::logic_error("deflate failed: " + (stream.msg != nullptr
                                                     ? std::string(stream.msg)
                                                     : "code " + std::to_string(result)));
}

// The zlib stream of the bytes added to it, made a piece at a time.
class Deflater {
  public:
    Deflater() {
        // Runs of one byte are nearly all there is: Z_RLE finds them fastest, and as small as a
        // search for longer matches would.
        if (const int result =
                deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE);
            result != Z_OK) {
            failDeflate(result, stream_);
        }
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream_); }

    void add(std::string_view bytes) { run(bytes, Z_NO_FLUSH); }
    std::string finish() {
        run({}, Z_FINISH);
        return std::move(out_);
    }

  private:
    void run(std::string_view bytes, int flush) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        int result = Z_OK;
        // Until all is taken in and, to finish, all given out.
        while (stream_.avail_in > 0 || (flush == Z_FINISH && result != Z_STREAM_END)) {
            stream_.next_out = reinterpret_cast<Bytef*>(piece_.data());
            stream_.avail_out = static_cast<uInt>(piece_.size());
            result = deflate(&stream_, flush);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                failDeflate(result, stream_);
            }
            out_.append(piece_.data(), piece_.size() - stream_.avail_out);
        }
    }

    z_stream stream_{};
    std::array<char, 16 * 1024> piece_;  // what one call gives out, at most
    std::string out_;
};

// The fewest bits a pixel that PNG allows for a palette of colours.
int bitDepthFor(std::size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// Packs one byte a pixel into depth bits each, the first pixel in a byte's highest bits.
void pack(std::string_view places, int depth, char* into) {
    if (depth == 8) {
        std::memcpy(into, places.data(), places.size());
        return;
    }
    const int perByte = 8 / depth;
    for (std::size_t start = 0; start < places.size(); start += perByte, ++into) {
        unsigned byte = 0;
        for (int i = 0; i < perByte; ++i) {
            const std::size_t at = start + static_cast<std::size_t>(i);
            const unsigned place = at < places.size() ? static_cast<unsigned char>(places[at]) : 0;
            byte |= place << (8 - depth * (i + 1));
        }
        *into = static_cast<char>(byte);
    }
}

// The rows as PNG keeps them, deflated: each its filter byte, then its pixels. A repeated row is
// all zeros under the Up filter, which deflate makes almost nothing of.
std::string deflatedRows(const std::vector<bool>& repeatsAbove, std::string_view places,
                         std::size_t width, int depth) {
    const std::size_t rowBytes = (width * static_cast<std::size_t>(depth) + 7) / 8;
    if (rowBytes + 1 > std::numeric_limits<uInt>::max()) {
        throw std::invalid_argument("the picture is too wide for a PNG file made here");
    }
    const std::string repeated = kFilterUp + std::string(rowBytes, '\0');
    std::string row(rowBytes + 1, kFilterNone);
    Deflater deflater;
    for (const bool repeats : repeatsAbove) {
        if (repeats) {
            deflater.add(repeated);
        } else {
            pack(places.substr(0, width), depth, row.data() + 1);
            places.remove_prefix(width);
            deflater.add(row);
        }
    }
    return deflater.finish();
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

std::string header(int width, int height, int depth) {
    std::string data;
    appendWord(data, static_cast<std::uint32_t>(width));
    appendWord(data, static_cast<std::uint32_t>(height));
    // A palette; deflate, the five filters, not interlaced.
    data += {static_cast<char>(depth), kColourTypePalette, 0, 0, 0};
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

struct PngEncoder::Rows {
    PaletteIndex index;
    std::vector<bool> repeatsAbove;    // for every row
    std::string places;                // of the rows that do not, one after the other
    std::vector<std::uint32_t> above;  // the last row added
};

PngEncoder::PngEncoder(int width) : width_(width), rows_(std::make_unique<Rows>()) {
    if (width < 1) {
        throw std::invalid_argument("a PNG picture has at least one pixel");
    }
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::add(const PixelBuffer& rows) {
    if (rows.width() != width_) {
        throw std::invalid_argument("rows added to a PNG picture must be as wide as it");
    }
    const auto width = static_cast<std::size_t>(width_);
    for (int y = 0; y < rows.height(); ++y) {
        const std::uint32_t* pixels = rows.row(y);
        const bool repeats =
            !rows_->above.empty() && std::equal(pixels, pixels + width, rows_->above.begin());
        rows_->repeatsAbove.push_back(repeats);
        if (!repeats) {
            const std::size_t start = rows_->places.size();
            rows_->places.resize(start + width);
            std::transform(pixels, pixels + width, rows_->places.begin() + start,
                           [&](std::uint32_t pixel) { return rows_->index.of(pixel); });
            rows_->above.assign(pixels, pixels + width);
        }
    }
}

std::string PngEncoder::bytes() const {
    const auto height = static_cast<int>(rows_->repeatsAbove.size());
    if (height < 1) {
        throw std::invalid_argument("a PNG picture has at least one pixel");
    }
    const std::vector<std::uint32_t>& palette = rows_->index.palette();
    // Fewer bits a pixel, fewer bytes to deflate: that is most of the time a picture takes.
    const int depth = bitDepthFor(palette.size());
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header(width_, height, depth));
    appendChunk(png, "PLTE", paletteChunk(palette));
    appendChunk(
        png, "IDAT",
        deflatedRows(rows_->repeatsAbove, rows_->places, static_cast<std::size_t>(width_), depth));
    appendChunk(png, "IEND", {});
    return png;
}

std::string pngBytes(const PixelBuffer& picture) {
    PngEncoder encoder(picture.width());
    encoder.add(picture);
    return encoder.bytes();
}

}  // namespace qlb

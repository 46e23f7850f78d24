/*
 * Builds an icon file in memory in two passes. The first turns each picture into its own block of
 * bytes: a PNG, a 4-bit bitmap with a palette, or a 32-bit bitmap. The second writes the
 * directory, which needs the finished block sizes to compute offsets, and then appends the blocks
 * in the same order. Both bitmap kinds share the header and the one-bit mask, and errors are
 * returned before the caller's buffer is touched.
 */
#include "tools/icon/IcoWriter.h"

#include <cstdint>
#include <utility>

#include "tools/icon/PngWriter.h"

namespace icon {
namespace {

// Every number in the file is little-endian.
void Put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// Low half first, so 0x00010020 is stored as 20 00 01 00.
void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Bitmap rows start on 4-byte boundaries.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// Looks at the length of the colour table, not at the colours in use. EncodeIco asks twice, for
// the pixels and for the directory entry, and the two must agree.
bool IsPalette16(const QImage& picture) {
    return picture.format() == QImage::Format_Indexed8 && picture.colorCount() <= 16;
}

// The header of the bitmap, whose height counts the colour rows and the mask
// rows together.
void PutBitmapHeader(std::vector<unsigned char>& out, int size, int bitsPerPixel) {
    // Colour rows plus mask rows: 32 pixels at 4 bits give 32 * (16 + 4) = 640 bytes.
    const auto imageBytes =
        static_cast<std::uint32_t>(size * (RowBytes(size, bitsPerPixel) + RowBytes(size, 1)));
    // The size of this header itself.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(2 * size));
    Put16(out, 1);  // planes
    Put16(out, static_cast<unsigned>(bitsPerPixel));
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, 0);  // no resolution
    Put32(out, 0);
    Put32(out, 0);  // the whole palette of the depth, if any
    Put32(out, 0);
}

// Rows from the bottom up, as bitmaps store them; `opaque` tells for each
// pixel whether the mask keeps it.
template <typename IsOpaque>
void PutMask(std::vector<unsigned char>& out, int size, IsOpaque opaque) {
    // A 16-pixel row needs 2 bytes but takes 4; the zeroed row supplies the padding.
    const int rowBytes = RowBytes(size, 1);
    for (int y = size - 1; y >= 0; --y) {
        std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes), 0);
        // A set bit means transparent, and the leftmost pixel is the top bit: x = 10 sets 0x20 in
        // byte 1.
        for (int x = 0; x < size; ++x)
            if (!opaque(x, y)) row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
}

// Expects a square Indexed8 picture, which EncodeIco has checked; the width serves as the height
// too.
void PutPalette16(std::vector<unsigned char>& out, const QImage& indices) {
    const int size = indices.width();
    PutBitmapHeader(out, size, 4);
    const QList<QRgb> table = indices.colorTable();
    // The header promises a full palette, so 16 entries are written even for a shorter table, in
    // the order blue, green, red, zero.
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = i < table.size() ? table[i] : 0;
        out.insert(out.end(), {static_cast<unsigned char>(qBlue(colour)),
                               static_cast<unsigned char>(qGreen(colour)),
                               static_cast<unsigned char>(qRed(colour)), 0});
    }
    const int rowBytes = RowBytes(size, 4);
    for (int y = size - 1; y >= 0; --y) {
        std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes), 0);
        const uchar* in = indices.constScanLine(y);
        // Two pixels share a byte, the left one in the high half: indices 9 and 1 become 0x91.
        for (int x = 0; x < size; ++x)
            row[static_cast<std::size_t>(x / 2)] |= (in[x] & 0x0F) << (x % 2 == 0 ? 4 : 0);
        out.insert(out.end(), row.begin(), row.end());
    }
    // The palette written above carries no alpha, so the mask alone holds the transparency. An
    // index beyond the table counts as transparent.
    PutMask(out, size, [&](int x, int y) {
        const uchar index = indices.constScanLine(y)[x];
        return index < table.size() && qAlpha(table[index]) >= 128;
    });
}

void PutTrueColour(std::vector<unsigned char>& out, const QImage& picture) {
    // The same conversion as the PNG files', so both carry the same pixels.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const int size = rgba.width();
    PutBitmapHeader(out, size, 32);
    for (int y = size - 1; y >= 0; --y) {
        // RGBA in, BGRA out. At 4 bytes a pixel the rows need no padding.
        const uchar* in = rgba.constScanLine(y);
        for (int x = 0; x < size; ++x, in += 4) out.insert(out.end(), {in[2], in[1], in[0], in[3]});
    }
    PutMask(out, size, [&](int x, int y) { return rgba.constScanLine(y)[4 * x + 3] >= 128; });
}

}  // namespace

std::string EncodeIco(const std::vector<IcoImage>& images, std::vector<unsigned char>& bytes) {
    std::vector<std::vector<unsigned char>> data;
    for (const IcoImage& image : images) {
        const int size = image.picture.width();
        // A null image has width 0 and is refused here as well.
        if (size < 1 || size > 256 || image.picture.height() != size)
            return "an icon image must be square, 1 to 256 pixels";
        std::vector<unsigned char> entry;
        if (image.png) {
            const std::string error = EncodeRgbaPng(image.picture, entry);
            if (!error.empty()) return error;
        } else if (IsPalette16(image.picture)) {
            PutPalette16(entry, image.picture);
        } else {
            PutTrueColour(entry, image.picture);
        }
        data.push_back(std::move(entry));
    }

    bytes.clear();
    Put16(bytes, 0);  // reserved
    Put16(bytes, 1);  // an icon, not a cursor
    Put16(bytes, static_cast<unsigned>(images.size()));
    // The first block follows the 6-byte header and the 16-byte entries: with three images it
    // starts at 54.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& picture = images[i].picture;
        // Must make the same choice as the first pass, or the entry would describe another format
        // than its block.
        const bool palette = !images[i].png && IsPalette16(picture);
        const int size = picture.width();
        bytes.push_back(static_cast<unsigned char>(size % 256));  // 0 means 256
        bytes.push_back(static_cast<unsigned char>(size % 256));
        bytes.push_back(palette ? 16 : 0);
        bytes.push_back(0);
        Put16(bytes, 1);  // planes
        Put16(bytes, palette ? 4 : 32);
        Put32(bytes, static_cast<std::uint32_t>(data[i].size()));
        Put32(bytes, offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    for (const auto& entry : data) bytes.insert(bytes.end(), entry.begin(), entry.end());
    return {};
}

}  // namespace icon

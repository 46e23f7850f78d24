/*
 * Maps a drawn picture onto sixteen fixed colours. ReduceToPalette converts the picture to
 * straight alpha, gives the result the table's colours and asks NearestIndex for each pixel. An
 * entry's position in the table is the value stored in the picture, so reordering the table
 * changes the indices.
 */
#include "tools/icon/IconPalette.h"

#include <limits>

namespace icon {

const std::array<PaletteEntry, kPaletteSize> kIconPalette = {{
    {0x00, 0x00, 0x00, 0x00},  // 0 transparent
    {0x00, 0x00, 0x00, 0xFF},  // 1 black
    {0x80, 0x00, 0x00, 0xFF},  // 2 maroon
    {0x00, 0x80, 0x00, 0xFF},  // 3 green
    {0x80, 0x80, 0x00, 0xFF},  // 4 olive
    {0x00, 0x00, 0x80, 0xFF},  // 5 navy
    {0x00, 0x80, 0x80, 0xFF},  // 6 teal
    {0xC0, 0xC0, 0xC0, 0xFF},  // 7 silver
    {0x80, 0x80, 0x80, 0xFF},  // 8 gray
    {0xFF, 0x00, 0x00, 0xFF},  // 9 red
    {0x00, 0xFF, 0x00, 0xFF},  // 10 lime
    {0xFF, 0xFF, 0x00, 0xFF},  // 11 yellow
    {0x00, 0x00, 0xFF, 0xFF},  // 12 blue
    {0xFF, 0x00, 0xFF, 0xFF},  // 13 fuchsia
    {0x00, 0xFF, 0xFF, 0xFF},  // 14 aqua
    {0xFF, 0xFF, 0xFF, 0xFF},  // 15 white
}};

std::uint8_t NearestIndex(QRgb pixel) {
    if (qAlpha(pixel) < 128) return 0;
    std::uint8_t best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    // Starts at 1 because entry 0 has black's RGB: it would tie with black and win as the lower
    // index, making black pixels transparent.
    for (std::size_t i = 1; i < kPaletteSize; ++i) {
        const int dr = qRed(pixel) - kIconPalette[i].red;
        const int dg = qGreen(pixel) - kIconPalette[i].green;
        const int db = qBlue(pixel) - kIconPalette[i].blue;
        // At most 3 * 255 * 255 = 195075. For the gray 0x909090, entry 8 scores 3 * 16 * 16 = 768
        // and silver 6912, so 8 wins.
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

QImage ReduceToPalette(const QImage& picture) {
    // Straight (not premultiplied) colours, so a half-covered pixel keeps its hue.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage indices(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const PaletteEntry& entry : kIconPalette)
        table.append(qRgba(entry.red, entry.green, entry.blue, entry.alpha));
    indices.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        // Format_ARGB32 stores a pixel as one QRgb.
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indices.scanLine(y);
        for (int x = 0; x < source.width(); ++x) out[x] = NearestIndex(in[x]);
    }
    return indices;
}

}  // namespace icon

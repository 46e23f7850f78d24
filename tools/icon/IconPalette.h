// The fixed palette of the application icon and the reduction of a drawn
// picture to it.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

namespace icon {

struct PaletteEntry {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;  // 0 only for the transparent entry
};

// Sixteen entries, the most a 4-bit palette holds. A classic 16-colour icon
// keeps its transparency in a separate mask; a PNG has no such mask, so entry
// 0 is the transparent one and the other fifteen are the classic system
// colours (purple, which the drawing never uses, gave up its place).
inline constexpr std::size_t kPaletteSize = 16;
extern const std::array<PaletteEntry, kPaletteSize> kIconPalette;

// Index of the palette entry for one pixel: transparent below half alpha,
// otherwise the opaque entry nearest in RGB (the lower index on a tie), so the
// same picture always gives the same indices.
std::uint8_t NearestIndex(QRgb pixel);

// One palette index per pixel, row by row.
QImage ReduceToPalette(const QImage& picture);

}  // namespace icon

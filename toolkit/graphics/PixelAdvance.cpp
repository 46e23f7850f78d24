#include "toolkit/graphics/PixelAdvance.h"

namespace toolkit {

namespace {

// FreeType's FT_DivFix and FT_MulDiv for the non-negative values used here:
// a / b in 16.16, and a * b / c, both rounded to nearest.
std::int64_t DivFix(std::int64_t a, std::int64_t b) { return (a * 65536 + b / 2) / b; }
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) { return (a * b + c / 2) / c; }

}  // namespace

std::int64_t AdvanceIn64ths(std::int64_t units, int ppem, int unitsPerEm) {
    // The size's horizontal scale, font units to 26.6, in 16.16.
    const std::int64_t scale = DivFix(std::int64_t(ppem) * 64, unitsPerEm);
    // The linear advance in 16.16 pixels, which Qt cuts to 26.6.
    return MulDiv(units, scale, 64) >> 10;
}

std::optional<std::int64_t> UnitsForPixels(int pixels, int ppem, int unitsPerEm) {
    if (pixels < 0 || ppem <= 0 || unitsPerEm <= 0) return std::nullopt;
    const std::int64_t wanted = std::int64_t(pixels) * 64;
    // The exact fraction, less a few units for the scale's rounding, then up.
    std::int64_t units = std::int64_t(pixels) * unitsPerEm / ppem - 2;
    if (units < 0) units = 0;
    while (AdvanceIn64ths(units, ppem, unitsPerEm) < wanted) ++units;
    if (AdvanceIn64ths(units, ppem, unitsPerEm) != wanted) return std::nullopt;
    return units;
}

}  // namespace toolkit

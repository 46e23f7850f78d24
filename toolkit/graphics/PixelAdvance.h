// How Qt's unhinted text layout turns a glyph's advance in font units into
// pixels: through FreeType's fixed-point scale for the size, truncated to
// 26.6 (64ths of a pixel). A copy of a face that must advance by whole pixels
// picks its units by this arithmetic rather than by exact fractions, whose
// rounding it does not share.
#pragma once

#include <cstdint>
#include <optional>

namespace toolkit {

// The advance in 64ths of a pixel of `units` font units at `ppem` pixels per
// em, for a face of `unitsPerEm`.
std::int64_t AdvanceIn64ths(std::int64_t units, int ppem, int unitsPerEm);

// The font units whose advance is exactly `pixels` whole pixels, the fewest
// such; none when no number of units gives it (when a unit is more than a
// 64th of a pixel at this size, some pixel counts fall between two units).
std::optional<std::int64_t> UnitsForPixels(int pixels, int ppem, int unitsPerEm);

}  // namespace toolkit

// A face's outlines and metrics in finer font units: every coordinate,
// distance and metric multiplied by a whole factor, so that the face draws
// and measures as before while one unit becomes a smaller fraction of a
// pixel. The hinting programs, which work in the old units, are left out, as
// is the positioning table (GPOS): the copies that need finer units are drawn
// unhinted and set without kerning.
#pragma once

#include "toolkit/graphics/FontFile.h"

namespace toolkit {

// The largest units per em that a face may have.
inline constexpr int kMaxUnitsPerEm = 16384;

// Multiplies the units of a TrueType-outline face by `factor`. False, with
// the file unchanged, when it has no TrueType outlines, when a table cannot
// be read, or when a value would not fit its field.
bool ScaleFontUnits(FontFile& file, int factor);

}  // namespace toolkit

// The font that the window's own texts are measured and drawn with.
//
// Window layouts are stored for text set with whole-pixel glyph advances: a
// label is as wide as the sum of its glyphs' advances, each rounded to a
// pixel, and the controls laid over a sentence sit in its runs of blanks on
// that count. Qt sets text with fractional advances, or with advances that
// the desktop's hinting settings change. So the face that Qt matches for a
// request is registered once more, as a copy whose every advance is a whole
// number of pixels at the requested size (the face's own device widths for
// that size where it carries them, else its design advance rounded), and the
// window's texts use that copy unhinted and without kerning. Above about 32
// pixels a unit of a usual face is more than the 64th of a pixel that Qt's
// layout counts in, so the copy's outlines and metrics are set in finer units
// there (up to 16384 per em: exact to some 250 pixels). Every widget,
// measure and painter then sets the same glyphs at the same places,
// whatever the desktop's settings.
//
// A copy of a bold face whose strokes are no heavier than the regular face's
// is marked as of regular weight, so that the bold request thickens its
// outlines when they are drawn (as for a family without a bold face) while
// the bold advances stay.
#pragma once

#include <QFont>

namespace toolkit {

// `request` must have a pixel size. Falls back to the request itself, unhinted
// and without kerning, when the matched face cannot be copied.
QFont WholePixelFont(const QFont& request);

}  // namespace toolkit

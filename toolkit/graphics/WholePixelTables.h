// The tables of a face's copy whose every advance is a whole number of
// pixels at one size (WholePixelFont.h says why): a transform of the face's
// own tables, which come from its file and may be damaged.
#pragma once

#include <QByteArray>

#include "toolkit/graphics/FontFile.h"

namespace toolkit {

// What the copy keeps: outlines, metrics, character map and substitutions.
// Left out are embedded bitmaps (drawn instead of the outlines at some sizes,
// with their own advances), device metrics and the name, which is new.
inline constexpr const char* kCopiedTables[] = {
    "cmap", "head", "hhea", "hmtx", "maxp", "OS/2", "post", "glyf", "loca",
    "CFF ", "cvt ", "fpgm", "prep", "gasp", "GDEF", "GSUB", "GPOS",
};

// Device widths (hdmx): a header, then one record a size, each its pixel
// size, its widest glyph and a byte a glyph.
inline constexpr int kHdmxNumRecords = 2;
inline constexpr int kHdmxRecordSize = 4;
inline constexpr int kHdmxRecords = 8;
inline constexpr int kHdmxWidths = 2;

// The width in pixels of each glyph of a face with `glyphCount` glyphs at
// `ppem`, from its device widths; empty when they have no record for it.
QByteArray DeviceWidths(const QByteArray& hdmx, int ppem, int glyphCount);

// Turns the tables of a face into those of its copy at `ppem` pixels per em:
// each glyph's advance becomes its device width for that size where `hdmx`
// has one, else its design advance rounded, set in units made finer where
// the face's own are too coarse for the size; the outlines of glyphs whose
// composites walk beyond a sound face's bounds (GlyphOutlines.h) and the
// glyphs' names go; with
// `regularWeight` the copy is marked as of regular weight. The name table is
// the caller's to give. False, with the tables unchanged, when the face lacks
// a table the copy needs, its size in units cannot be drawn, or its glyphs
// are not in order (GlyphOutlines.h).
bool MakeWholePixelTables(FontFile& file, const QByteArray& hdmx, int ppem, bool regularWeight);

}  // namespace toolkit

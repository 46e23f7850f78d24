#include "toolkit/graphics/WholePixelTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "toolkit/graphics/FontUnits.h"
#include "toolkit/graphics/GlyphOutlines.h"
#include "toolkit/graphics/PixelAdvance.h"

namespace toolkit {

namespace {

constexpr int kPostHeaderSize = 32;
constexpr int kPostFormat = 0;
constexpr int kPostFormatMinor = 2;
// The smallest units per em that a face may have.
constexpr int kMinUnitsPerEm = 16;

constexpr std::uint16_t kMacStyleBold = 1 << 0;
constexpr std::uint16_t kFsSelectionBold = 1 << 5;
constexpr std::uint16_t kFsSelectionRegular = 1 << 6;
constexpr std::uint16_t kWeightRegular = 400;

// Each glyph's advance in whole pixels at `ppem`: the face's device width
// for the size where it has one, else its design advance rounded.
std::vector<int> PixelAdvances(FontFile& file, const QByteArray& hdmx, int ppem) {
    const QByteArray& hmtx = *file.Table("hmtx");
    const int unitsPerEm = ReadU16(*file.Table("head"), kHeadUnitsPerEm);
    const int metrics = std::min<int>(ReadU16(*file.Table("hhea"), kHheaNumberOfHMetrics),
                                      hmtx.size() / kHmtxLongMetric);
    const QByteArray device =
        DeviceWidths(hdmx, ppem, ReadU16(*file.Table("maxp"), kMaxpNumGlyphs));
    std::vector<int> pixels;
    for (int glyph = 0; glyph < metrics; ++glyph) {
        const int design = ReadU16(hmtx, glyph * kHmtxLongMetric);
        pixels.push_back(glyph < device.size()
                             ? static_cast<unsigned char>(device[glyph])
                             : static_cast<int>(std::lround(double(design) * ppem / unitsPerEm)));
    }
    return pixels;
}

// The smallest factor for the face's units at which every one of `pixels`
// has units of its own: 1 while a unit is at most a 64th of a pixel, more at
// larger sizes. 1 where no factor the face can take will do.
int FinerUnits(const std::vector<int>& pixels, int ppem, int unitsPerEm) {
    const std::set<int> distinct(pixels.begin(), pixels.end());
    for (int factor = 1; unitsPerEm > 0 && unitsPerEm * factor <= kMaxUnitsPerEm; ++factor) {
        const bool exact = std::all_of(distinct.begin(), distinct.end(), [&](int p) {
            return UnitsForPixels(p, ppem, unitsPerEm * factor).has_value();
        });
        if (exact) return factor;
    }
    return 1;
}

// Sets each glyph's advance to its units for `pixels`; where there are none,
// to the units just above, the nearest that Qt's 26.6 arithmetic allows.
void SetAdvances(FontFile& file, const std::vector<int>& pixels, int ppem) {
    QByteArray& hmtx = *file.Table("hmtx");
    const int unitsPerEm = ReadU16(*file.Table("head"), kHeadUnitsPerEm);
    std::uint16_t widest = 0;
    for (std::size_t glyph = 0; glyph < pixels.size(); ++glyph) {
        const std::int64_t units =
            UnitsForPixels(pixels[glyph], ppem, unitsPerEm)
                .value_or((std::int64_t(pixels[glyph]) * unitsPerEm + ppem - 1) / ppem);
        const auto stored = static_cast<std::uint16_t>(std::clamp<std::int64_t>(units, 0, 0xFFFF));
        WriteU16(hmtx, qsizetype(glyph) * kHmtxLongMetric, stored);
        widest = std::max(widest, stored);
    }
    WriteU16(*file.Table("hhea"), kHheaAdvanceWidthMax, widest);
}

// Makes every advance a whole number of pixels at `ppem`, in units made
// finer where the face's own are too coarse for the size.
void RoundAdvances(FontFile& file, const QByteArray& hdmx, int ppem) {
    const std::vector<int> pixels = PixelAdvances(file, hdmx, ppem);
    const int factor = FinerUnits(pixels, ppem, ReadU16(*file.Table("head"), kHeadUnitsPerEm));
    // A face that cannot take finer units keeps its own; its advances then
    // come within a unit of whole pixels.
    if (factor > 1) ScaleFontUnits(file, factor);
    SetAdvances(file, pixels, ppem);
}

// Text is drawn by glyph index: the glyphs' names (which format 2 of 'post'
// spells out, a tenth of the copy) go, and the header's underline and pitch
// stay, as format 3 keeps them.
void DropGlyphNames(FontFile& file) {
    QByteArray* post = file.Table("post");
    if (!post || post->size() < kPostHeaderSize) return;
    post->truncate(kPostHeaderSize);
    WriteU16(*post, kPostFormat, 3);
    WriteU16(*post, kPostFormatMinor, 0);
}

void MarkRegularWeight(FontFile& file) {
    if (QByteArray* os2 = file.Table("OS/2")) {
        WriteU16(*os2, kOs2WeightClass, kWeightRegular);
        const std::uint16_t selection = ReadU16(*os2, kOs2FsSelection);
        WriteU16(*os2, kOs2FsSelection, (selection & ~kFsSelectionBold) | kFsSelectionRegular);
    }
    QByteArray& head = *file.Table("head");
    WriteU16(head, kHeadMacStyle, ReadU16(head, kHeadMacStyle) & ~kMacStyleBold);
}

// Empties the outlines of the glyphs whose composites walk beyond a sound
// face's bounds: the copy draws nothing for them, rather than have the
// system's engine walk them again at every glyph it draws.
void DropTangledGlyphs(FontFile& file) {
    QByteArray* glyf = file.Table("glyf");
    QByteArray* loca = file.Table("loca");
    if (!glyf || !loca) return;
    QByteArray& head = *file.Table("head");
    const bool longOffsets = ReadU16(head, kHeadIndexToLocFormat) != 0;
    const int count = ReadU16(*file.Table("maxp"), kMaxpNumGlyphs);
    const std::vector<bool> tangled = TangledGlyphs(*glyf, *loca, longOffsets, count);
    if (std::find(tangled.begin(), tangled.end(), true) == tangled.end()) return;
    QByteArray newGlyf;
    QByteArray newLoca;
    newGlyf.reserve(glyf->size());
    for (int glyph = 0; glyph < count; ++glyph) {
        AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
        const auto range = GlyphRange(*glyf, *loca, longOffsets, glyph);
        if (!range || tangled[glyph]) continue;
        newGlyf.append(glyf->constData() + range->first, range->second - range->first);
        while (newGlyf.size() % 4) newGlyf.append('\0');
    }
    AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    WriteU16(head, kHeadIndexToLocFormat, 1);
    *glyf = newGlyf;
    *loca = newLoca;
}

}  // namespace

QByteArray DeviceWidths(const QByteArray& hdmx, int ppem, int glyphCount) {
    const int records = static_cast<std::int16_t>(ReadU16(hdmx, kHdmxNumRecords));
    const qsizetype recordSize = ReadU32(hdmx, kHdmxRecordSize);
    if (recordSize < kHdmxWidths + glyphCount) return {};
    for (int i = 0; i < records; ++i) {
        const qsizetype at = kHdmxRecords + qsizetype(i) * recordSize;
        if (!Spans(hdmx.size(), at, kHdmxWidths + glyphCount)) break;
        if (ReadU8(hdmx, at) == ppem) return hdmx.mid(at + kHdmxWidths, glyphCount);
    }
    return {};
}

bool MakeWholePixelTables(FontFile& file, const QByteArray& hdmx, int ppem, bool regularWeight) {
    for (const char* needed : {"head", "hhea", "hmtx", "maxp", "cmap"}) {
        if (!file.Table(needed)) return false;
    }
    const int unitsPerEm = ReadU16(*file.Table("head"), kHeadUnitsPerEm);
    if (ppem <= 0 || unitsPerEm < kMinUnitsPerEm || unitsPerEm > kMaxUnitsPerEm) return false;
    const QByteArray* glyf = file.Table("glyf");
    const QByteArray* loca = file.Table("loca");
    if (glyf && loca &&
        !GlyphsInOrder(*glyf, *loca, ReadU16(*file.Table("head"), kHeadIndexToLocFormat) != 0)) {
        return false;
    }
    DropTangledGlyphs(file);
    RoundAdvances(file, hdmx, ppem);
    DropGlyphNames(file);
    if (regularWeight) MarkRegularWeight(file);
    return true;
}

}  // namespace toolkit

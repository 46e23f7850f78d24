/*
 * Multiplies the coordinates and metrics of a TrueType face by a whole factor. ScaleFontUnits does
 * the work on a copy of the tables: ScaleMetrics changes the metric fields in place, then
 * ScaleGlyphs decodes the glyphs one by one and encodes them again into new glyf and loca tables.
 * The helpers below them throw Unfit on a short table, a glyph that cannot be read or a value too
 * large for its field. ScaleFontUnits turns that into false, and the caller's file is replaced
 * only after all steps have succeeded.
 */
#include "toolkit/graphics/FontUnits.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "toolkit/graphics/GlyphOutlines.h"

namespace toolkit {

namespace {

// Fields in font units, by table, beside those in FontFile.h.
constexpr int kHeadXMin = 36;
constexpr int kHeadYMin = 38;
constexpr int kHeadXMax = 40;
constexpr int kHeadYMax = 42;
constexpr int kHheaAscender = 4;
constexpr int kHheaDescender = 6;
constexpr int kHheaLineGap = 8;
constexpr int kHheaMinLeftSideBearing = 12;
constexpr int kHheaMinRightSideBearing = 14;
constexpr int kHheaXMaxExtent = 16;
constexpr int kHheaCaretOffset = 22;
constexpr int kOs2XAvgCharWidth = 2;
constexpr int kOs2SubscriptXSize = 10;
constexpr int kOs2SubscriptYSize = 12;
constexpr int kOs2SubscriptXOffset = 14;
constexpr int kOs2SubscriptYOffset = 16;
constexpr int kOs2SuperscriptXSize = 18;
constexpr int kOs2SuperscriptYSize = 20;
constexpr int kOs2SuperscriptXOffset = 22;
constexpr int kOs2SuperscriptYOffset = 24;
constexpr int kOs2StrikeoutSize = 26;
constexpr int kOs2StrikeoutPosition = 28;
constexpr int kOs2TypoAscender = 68;
constexpr int kOs2TypoDescender = 70;
constexpr int kOs2TypoLineGap = 72;
constexpr int kOs2Version = 0;
constexpr int kOs2XHeight = 86;  // from version 2 on
constexpr int kOs2CapHeight = 88;
constexpr int kPostUnderlinePosition = 8;
constexpr int kPostUnderlineThickness = 10;
// hmtx: a long metric is an advance, then a bearing, each a word; after the
// long metrics come the bearings of the glyphs that take the last advance.
constexpr int kHmtxBearing = 2;

constexpr int kHeadBounds[] = {kHeadXMin, kHeadYMin, kHeadXMax, kHeadYMax};
constexpr int kHheaSigned[] = {kHheaAscender,           kHheaDescender,           kHheaLineGap,
                               kHheaMinLeftSideBearing, kHheaMinRightSideBearing, kHheaXMaxExtent,
                               kHheaCaretOffset};
constexpr int kOs2Signed[] = {kOs2XAvgCharWidth,    kOs2SubscriptXSize,     kOs2SubscriptYSize,
                              kOs2SubscriptXOffset, kOs2SubscriptYOffset,   kOs2SuperscriptXSize,
                              kOs2SuperscriptYSize, kOs2SuperscriptXOffset, kOs2SuperscriptYOffset,
                              kOs2StrikeoutSize,    kOs2StrikeoutPosition,  kOs2TypoAscender,
                              kOs2TypoDescender,    kOs2TypoLineGap};
// Kept apart from the signed fields because they are read without a sign: a value above 32767
// would otherwise turn negative before it is scaled.
constexpr int kOs2Unsigned[] = {kOs2WinAscent, kOs2WinDescent};
constexpr int kOs2Version2Signed[] = {kOs2XHeight, kOs2CapHeight};
constexpr int kPostSigned[] = {kPostUnderlinePosition, kPostUnderlineThickness};

// A failure to read or fit a value; the caller keeps the file as it was.
struct Unfit {};

void PutU8(QByteArray& out, std::uint8_t value) { out.append(static_cast<char>(value)); }
// Throws rather than wraps: 2000 by 16 gives 32000 and fits, 2100 by 16 gives 33600 and does not.
std::int16_t ScaledS16(long value, int factor) {
    const long scaled = value * factor;
    if (scaled < std::numeric_limits<std::int16_t>::min() ||
        scaled > std::numeric_limits<std::int16_t>::max()) {
        throw Unfit{};
    }
    return static_cast<std::int16_t>(scaled);
}

// Only the upper limit is tested, as the value comes from an unsigned word.
std::uint16_t ScaledU16(long value, int factor) {
    const long scaled = value * factor;
    if (scaled > std::numeric_limits<std::uint16_t>::max()) throw Unfit{};
    return static_cast<std::uint16_t>(scaled);
}

// The size test has to come first: ReadU16 gives 0 outside the table and WriteU16 drops the write,
// so a short table would pass unnoticed. The cast to a signed word restores the sign before
// multiplying: 0xFFF0 is -16, and by 4 becomes -64, stored as 0xFFC0.
void ScaleSigned(QByteArray& table, int offset, int factor) {
    if (offset + 2 > table.size()) throw Unfit{};
    WriteU16(table, offset,
             static_cast<std::uint16_t>(
                 ScaledS16(static_cast<std::int16_t>(ReadU16(table, offset)), factor)));
}

void ScaleUnsigned(QByteArray& table, int offset, int factor) {
    if (offset + 2 > table.size()) throw Unfit{};
    WriteU16(table, offset, ScaledU16(ReadU16(table, offset), factor));
}

// The flag bits and bytes of one point's delta on one axis.
std::uint8_t EncodeDelta(long delta, std::uint8_t shortBit, std::uint8_t sameOrPositiveBit,
                         QByteArray& out) {
    // No bytes at all: this bit without the short bit means the same coordinate as the point
    // before.
    if (delta == 0) return sameOrPositiveBit;
    // One byte holds the distance and the flag its sign: -100 writes 100 with the short bit alone,
    // +100 writes 100 with both bits.
    if (delta >= -255 && delta <= 255) {
        PutU8(out, static_cast<std::uint8_t>(delta < 0 ? -delta : delta));
        return static_cast<std::uint8_t>(shortBit | (delta > 0 ? sameOrPositiveBit : 0));
    }
    // Two points that each fit a word can still lie too far apart: from -20000 to 20000 is a delta
    // of 40000.
    if (delta < std::numeric_limits<std::int16_t>::min() ||
        delta > std::numeric_limits<std::int16_t>::max()) {
        throw Unfit{};
    }
    AppendU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)));
    // Neither bit set tells a reader that a signed word follows.
    return 0;
}

// The format holds all flags, then all x deltas, then all y deltas, so the three are gathered
// apart and joined at the end. The contour ends are point numbers, which scaling leaves alone.
void WriteSimpleGlyph(const Glyph& glyph, int factor, QByteArray& out) {
    for (const std::uint16_t end : glyph.contourEnds) AppendU16(out, end);
    AppendU16(out, 0);  // no instructions: left out with the hinting
    QByteArray xBytes;
    QByteArray yBytes;
    QByteArray flags;
    // The first point's delta is taken from the origin, as ReadAxis takes it.
    long lastX = 0;
    long lastY = 0;
    for (const GlyphPoint& point : glyph.points) {
        const long x = point.x * factor;
        const long y = point.y * factor;
        // ReadSimple kept only the on-curve and overlap bits, so the encoding bits start clear and
        // can be added here. The repeat bit is gone too, which is why one flag byte is written for
        // each point.
        std::uint8_t flag = point.flags;
        flag |= EncodeDelta(x - lastX, kGlyphXShort, kGlyphXSameOrPositive, xBytes);
        flag |= EncodeDelta(y - lastY, kGlyphYShort, kGlyphYSameOrPositive, yBytes);
        PutU8(flags, flag);
        lastX = x;
        lastY = y;
    }
    out += flags + xBytes + yBytes;
}

// The flag for more components is copied as read, so the list ends where it did. The instructions
// flag is cleared because no instructions are written after the components.
void WriteCompositeGlyph(const Glyph& glyph, int factor, QByteArray& out) {
    for (const GlyphComponent& component : glyph.components) {
        const bool xy = component.flags & kComponentArgsAreXY;
        // An offset in units grows with them; point numbers stay.
        std::uint16_t flags = component.flags & ~kComponentHaveInstructions;
        // A scaled offset may outgrow a byte: 100 by 4 is 400. Words are therefore used for
        // offsets whatever the original width.
        if (xy) flags |= kComponentArgsAreWords;
        AppendU16(out, flags);
        AppendU16(out, component.glyph);
        if (xy) {
            AppendU16(out, static_cast<std::uint16_t>(ScaledS16(component.first, factor)));
            AppendU16(out, static_cast<std::uint16_t>(ScaledS16(component.second, factor)));
        } else if (flags & kComponentArgsAreWords) {
            // Point numbers keep their stored width, as the glyphs keep the same points in the
            // same order.
            AppendU16(out, static_cast<std::uint16_t>(component.first));
            AppendU16(out, static_cast<std::uint16_t>(component.second));
        } else {
            PutU8(out, static_cast<std::uint8_t>(component.first));
            PutU8(out, static_cast<std::uint8_t>(component.second));
        }
        // These are ratios, not distances, so they hold in any unit.
        for (const std::uint16_t word : component.transform) AppendU16(out, word);
    }
}

// glyf and loca anew, in the long offset format.
void ScaleGlyphs(FontFile& file, int factor, int glyphCount) {
    // References into the file's own tables: glyf and loca are read throughout the loop, so the
    // new data is built aside and put in place only after it.
    QByteArray& head = *file.Table("head");
    const QByteArray& glyf = *file.Table("glyf");
    const QByteArray& loca = *file.Table("loca");
    // Tells how the old loca is read, so it must be taken before the field is set to the long
    // format below.
    const bool longOffsets = ReadU16(head, kHeadIndexToLocFormat) == 1;
    QByteArray newGlyf;
    QByteArray newLoca;
    for (int index = 0; index < glyphCount; ++index) {
        // The offset is noted before the glyph's data is added, so a glyph without an outline
        // shares its offset with the next one and has an empty range. Padding keeps the offsets on
        // four bytes: after a glyph of 30 bytes the next starts at 32.
        AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
        const auto range = GlyphRange(glyf, loca, longOffsets, index);
        if (!range) throw Unfit{};
        if (range->first == range->second) continue;  // no outline
        const std::optional<Glyph> glyph = ReadGlyph(glyf, range->first, range->second);
        if (!glyph) throw Unfit{};
        AppendU16(newGlyf, static_cast<std::uint16_t>(glyph->contours));
        for (const std::int16_t bound : glyph->bounds)
            AppendU16(newGlyf, static_cast<std::uint16_t>(ScaledS16(bound, factor)));
        if (glyph->contours >= 0) {
            WriteSimpleGlyph(*glyph, factor, newGlyf);
        } else {
            WriteCompositeGlyph(*glyph, factor, newGlyf);
        }
        while (newGlyf.size() % 4) PutU8(newGlyf, 0);
    }
    // One entry more than there are glyphs: it marks the end of the last one.
    AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    WriteU16(head, kHeadIndexToLocFormat, 1);
    file.tables[QByteArrayLiteral("glyf")] = newGlyf;
    file.tables[QByteArrayLiteral("loca")] = newLoca;
}

void ScaleMetrics(FontFile& file, int factor, int glyphCount) {
    QByteArray& head = *file.Table("head");
    ScaleUnsigned(head, kHeadUnitsPerEm, factor);
    // A tighter limit than the field's own: 2048 by 8 gives 16384 and passes, 2048 by 16 gives
    // 32768, which fits the word but is refused.
    if (ReadU16(head, kHeadUnitsPerEm) > kMaxUnitsPerEm) throw Unfit{};
    for (const int at : kHeadBounds) ScaleSigned(head, at, factor);

    QByteArray& hhea = *file.Table("hhea");
    for (const int at : kHheaSigned) ScaleSigned(hhea, at, factor);
    ScaleUnsigned(hhea, kHheaAdvanceWidthMax, factor);

    QByteArray& hmtx = *file.Table("hmtx");
    // A count, not a distance, so it is not among the fields scaled above.
    const int metrics = ReadU16(hhea, kHheaNumberOfHMetrics);
    const int bearings = glyphCount - metrics;
    // With 10 glyphs and 8 long metrics the table needs 8 * 4 + 2 * 2 = 36 bytes. At least one
    // long metric is required, since the remaining glyphs take the last advance.
    if (metrics <= 0 || bearings < 0 ||
        hmtx.size() < metrics * kHmtxLongMetric + bearings * kHmtxBearing)
        throw Unfit{};
    for (int glyph = 0; glyph < metrics; ++glyph) {
        ScaleUnsigned(hmtx, glyph * kHmtxLongMetric, factor);
        ScaleSigned(hmtx, glyph * kHmtxLongMetric + kHmtxBearing, factor);
    }
    for (int i = 0; i < bearings; ++i)
        ScaleSigned(hmtx, metrics * kHmtxLongMetric + i * kHmtxBearing, factor);

    // OS/2 and post may be missing, but one that is present and too short makes the whole scaling
    // fail.
    if (QByteArray* os2 = file.Table("OS/2")) {
        for (const int at : kOs2Signed) ScaleSigned(*os2, at, factor);
        for (const int at : kOs2Unsigned) ScaleUnsigned(*os2, at, factor);
        // An older table may end before these fields, and ScaleSigned would then throw.
        if (ReadU16(*os2, kOs2Version) >= 2) {
            for (const int at : kOs2Version2Signed) ScaleSigned(*os2, at, factor);
        }
    }
    if (QByteArray* post = file.Table("post")) {
        for (const int at : kPostSigned) ScaleSigned(*post, at, factor);
    }
}

}  // namespace

bool ScaleFontUnits(FontFile& file, int factor) {
    // Comes before the table checks, so with factor 1 any face succeeds and keeps its hinting and
    // GPOS tables.
    if (factor == 1) return true;
    for (const char* needed : {"head", "hhea", "hmtx", "maxp", "glyf", "loca"}) {
        if (!file.Table(needed)) return false;
    }
    // The map is copied, but the QByteArrays share their bytes with the original until one is
    // written to.
    FontFile scaled = file;
    try {
        // A maxp too short for the field reads as 0 glyphs; ScaleMetrics then refuses the face, as
        // it needs at least one long metric and no more of them than glyphs.
        const int glyphCount = ReadU16(*scaled.Table("maxp"), kMaxpNumGlyphs);
        ScaleMetrics(scaled, factor, glyphCount);
        ScaleGlyphs(scaled, factor, glyphCount);
    } catch (const Unfit&) {
        return false;
    }
    // Tags are four characters long, so the space in "cvt " belongs to the key.
    for (const char* unscaled : {"cvt ", "fpgm", "prep", "GPOS"}) {
        scaled.tables.erase(QByteArray(unscaled));
    }
    file = std::move(scaled);
    return true;
}

}  // namespace toolkit

// The outlines of a TrueType face as its glyf and loca tables hold them, read
// with every length checked: a face may come from a damaged file. The copies
// that count in finer units rewrite them; the bold test measures them.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {

// Flags of a simple glyph's points: what a point is, and how its
// coordinates are stored (a byte with its sign in the flag, the previous
// one's, or a 16-bit word).
inline constexpr std::uint8_t kGlyphOnCurve = 0x01;
inline constexpr std::uint8_t kGlyphXShort = 0x02;
inline constexpr std::uint8_t kGlyphYShort = 0x04;
inline constexpr std::uint8_t kGlyphRepeat = 0x08;
inline constexpr std::uint8_t kGlyphXSameOrPositive = 0x10;
inline constexpr std::uint8_t kGlyphYSameOrPositive = 0x20;
inline constexpr std::uint8_t kGlyphOverlapSimple = 0x40;
// Flags of a composite glyph's components.
inline constexpr std::uint16_t kComponentArgsAreWords = 0x0001;
inline constexpr std::uint16_t kComponentArgsAreXY = 0x0002;
inline constexpr std::uint16_t kComponentHaveScale = 0x0008;
inline constexpr std::uint16_t kComponentMoreComponents = 0x0020;
inline constexpr std::uint16_t kComponentHaveXYScale = 0x0040;
inline constexpr std::uint16_t kComponentHaveTwoByTwo = 0x0080;
inline constexpr std::uint16_t kComponentHaveInstructions = 0x0100;

// How far a sound face's composites go: a level or two deep, a few glyphs
// each. A damaged face's may be copies of themselves, or copies of copies
// many levels deep, which whatever walks them pays for at every glyph.
inline constexpr int kMaxComponentDepth = 8;
inline constexpr int kMaxComponentReads = 1000;

struct GlyphPoint {
    long x = 0;
    long y = 0;
    std::uint8_t flags = 0;  // as stored, but for the encoding bits
};

struct GlyphComponent {
    std::uint16_t flags = 0;
    std::uint16_t glyph = 0;
    // Offsets in font units (kComponentArgsAreXY), else point numbers.
    long first = 0;
    long second = 0;
    // 0, 1, 2 or 4 numbers in 2.14 fixed point, as the flags say.
    std::vector<std::uint16_t> transform;
};

struct Glyph {
    int contours = 0;             // negative for a composite glyph
    std::int16_t bounds[4] = {};  // xMin, yMin, xMax, yMax
    // A simple glyph's contours (each one's last point) and points.
    std::vector<std::uint16_t> contourEnds;
    std::vector<GlyphPoint> points;
    // A composite glyph's components.
    std::vector<GlyphComponent> components;
};

// Where a glyph's data lies in glyf, [begin, end): empty for a glyph without
// an outline; none where loca or glyf is too short for it.
std::optional<std::pair<qsizetype, qsizetype>> GlyphRange(const QByteArray& glyf,
                                                          const QByteArray& loca, bool longOffsets,
                                                          qsizetype glyph);

// The glyph whose data is glyf[begin, end), its hinting instructions passed
// over; none when that data is damaged or empty.
std::optional<Glyph> ReadGlyph(const QByteArray& glyf, qsizetype begin, qsizetype end);

// Whether loca places the glyphs that it lists one after another, as a sound
// face does: none starts before the one ahead of it ends or ends past glyf's
// end. Reading every glyph of such a face reads glyf once; a damaged one
// could make each glyph all of glyf.
bool GlyphsInOrder(const QByteArray& glyf, const QByteArray& loca, bool longOffsets);

// For each of the face's first `glyphCount` glyphs, whether it is a composite
// that walks beyond those bounds: among its own components, more than
// kMaxComponentDepth composites deep, or more than kMaxComponentReads glyphs
// read to draw it. Each glyph is read once, whatever the composites; in a
// face whose glyphs are not in order every glyph counts as tangled.
std::vector<bool> TangledGlyphs(const QByteArray& glyf, const QByteArray& loca, bool longOffsets,
                                int glyphCount);

}  // namespace toolkit

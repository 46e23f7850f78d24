#include "toolkit/graphics/FontUnits.h"

#include <QtEndian>
#include <cstdint>
#include <limits>
#include <vector>

namespace toolkit {

namespace {

// Fields in font units, by table and offset.
constexpr int kHeadUnitsPerEm = 18;
constexpr int kHeadBounds[] = {36, 38, 40, 42};  // xMin, yMin, xMax, yMax
constexpr int kHeadIndexToLocFormat = 50;
constexpr int kHheaSigned[] = {4, 6, 8, 12, 14, 16, 22};  // ascender ... caretOffset
constexpr int kHheaAdvanceWidthMax = 10;
constexpr int kHheaNumberOfHMetrics = 34;
constexpr int kMaxpNumGlyphs = 4;
constexpr int kOs2Signed[] = {2,  10, 12, 14, 16, 18, 20,
                              22, 24, 26, 28, 68, 70, 72};  // xAvgCharWidth ... sTypoLineGap
constexpr int kOs2Unsigned[] = {74, 76};                    // usWinAscent, usWinDescent
constexpr int kOs2Version2Signed[] = {86, 88};              // sxHeight, sCapHeight
constexpr int kPostSigned[] = {8, 10};                      // underline position, thickness

// Flags of simple glyphs' points.
constexpr std::uint8_t kOnCurve = 0x01;
constexpr std::uint8_t kXShort = 0x02;
constexpr std::uint8_t kYShort = 0x04;
constexpr std::uint8_t kRepeat = 0x08;
constexpr std::uint8_t kXSameOrPositive = 0x10;
constexpr std::uint8_t kYSameOrPositive = 0x20;
constexpr std::uint8_t kOverlapSimple = 0x40;

// Flags of composite glyphs' components.
constexpr std::uint16_t kArgsAreWords = 0x0001;
constexpr std::uint16_t kArgsAreXY = 0x0002;
constexpr std::uint16_t kHaveScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHaveXYScale = 0x0040;
constexpr std::uint16_t kHaveTwoByTwo = 0x0080;
constexpr std::uint16_t kHaveInstructions = 0x0100;

// A failure to read or fit a value; the caller keeps the file as it was.
struct Unfit {};

class Reader {
  public:
    Reader(const QByteArray& data, qsizetype at, qsizetype end) : data_(data), at_(at), end_(end) {}
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(data_[at_++]);
    }
    std::uint16_t U16() {
        Need(2);
        const auto value = qFromBigEndian<std::uint16_t>(data_.constData() + at_);
        at_ += 2;
        return value;
    }
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    void Skip(qsizetype count) {
        Need(count);
        at_ += count;
    }
    qsizetype At() const { return at_; }

  private:
    void Need(qsizetype count) const {
        if (count < 0 || at_ + count > end_) throw Unfit{};
    }
    const QByteArray& data_;
    qsizetype at_;
    qsizetype end_;
};

void PutU8(QByteArray& out, std::uint8_t value) { out.append(static_cast<char>(value)); }
std::int16_t ScaledS16(long value, int factor) {
    const long scaled = value * factor;
    if (scaled < std::numeric_limits<std::int16_t>::min() ||
        scaled > std::numeric_limits<std::int16_t>::max()) {
        throw Unfit{};
    }
    return static_cast<std::int16_t>(scaled);
}

std::uint16_t ScaledU16(long value, int factor) {
    const long scaled = value * factor;
    if (scaled > std::numeric_limits<std::uint16_t>::max()) throw Unfit{};
    return static_cast<std::uint16_t>(scaled);
}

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

// One coordinate axis of a simple glyph, as deltas from the previous point.
void ReadAxis(Reader& in, const std::vector<std::uint8_t>& flags, std::uint8_t shortBit,
              std::uint8_t sameOrPositiveBit, std::vector<long>& values) {
    long value = 0;
    for (const std::uint8_t flag : flags) {
        if (flag & shortBit) {
            const long delta = in.U8();
            value += (flag & sameOrPositiveBit) ? delta : -delta;
        } else if (!(flag & sameOrPositiveBit)) {
            value += in.S16();
        }
        values.push_back(value);
    }
}

// The flag bits and bytes of one point's delta on one axis.
std::uint8_t EncodeDelta(long delta, std::uint8_t shortBit, std::uint8_t sameOrPositiveBit,
                         QByteArray& out) {
    if (delta == 0) return sameOrPositiveBit;
    if (delta >= -255 && delta <= 255) {
        PutU8(out, static_cast<std::uint8_t>(delta < 0 ? -delta : delta));
        return static_cast<std::uint8_t>(shortBit | (delta > 0 ? sameOrPositiveBit : 0));
    }
    if (delta < std::numeric_limits<std::int16_t>::min() ||
        delta > std::numeric_limits<std::int16_t>::max()) {
        throw Unfit{};
    }
    AppendU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)));
    return 0;
}

void ScaleSimpleGlyph(Reader& in, int contours, int factor, QByteArray& out) {
    std::vector<std::uint16_t> ends;
    for (int c = 0; c < contours; ++c) ends.push_back(in.U16());
    const int points = contours == 0 ? 0 : ends.back() + 1;
    in.Skip(in.U16());  // instructions: left out with the hinting
    std::vector<std::uint8_t> flags;
    while (static_cast<int>(flags.size()) < points) {
        const std::uint8_t flag = in.U8();
        int count = 1;
        if (flag & kRepeat) count += in.U8();
        for (int i = 0; i < count; ++i) flags.push_back(flag);
    }
    if (static_cast<int>(flags.size()) != points) throw Unfit{};
    std::vector<long> xs;
    std::vector<long> ys;
    ReadAxis(in, flags, kXShort, kXSameOrPositive, xs);
    ReadAxis(in, flags, kYShort, kYSameOrPositive, ys);

    for (const std::uint16_t end : ends) AppendU16(out, end);
    AppendU16(out, 0);  // no instructions
    QByteArray xBytes;
    QByteArray yBytes;
    QByteArray newFlags;
    long lastX = 0;
    long lastY = 0;
    for (int i = 0; i < points; ++i) {
        const long x = xs[i] * factor;
        const long y = ys[i] * factor;
        std::uint8_t flag = flags[i] & (kOnCurve | kOverlapSimple);
        flag |= EncodeDelta(x - lastX, kXShort, kXSameOrPositive, xBytes);
        flag |= EncodeDelta(y - lastY, kYShort, kYSameOrPositive, yBytes);
        PutU8(newFlags, flag);
        lastX = x;
        lastY = y;
    }
    out += newFlags + xBytes + yBytes;
}

void ScaleCompositeGlyph(Reader& in, int factor, QByteArray& out) {
    std::uint16_t flags = 0;
    do {
        flags = in.U16();
        const std::uint16_t glyph = in.U16();
        long first = 0;
        long second = 0;
        if (flags & kArgsAreWords) {
            first = (flags & kArgsAreXY) ? long(in.S16()) : long(in.U16());
            second = (flags & kArgsAreXY) ? long(in.S16()) : long(in.U16());
        } else {
            first = (flags & kArgsAreXY) ? long(static_cast<std::int8_t>(in.U8())) : in.U8();
            second = (flags & kArgsAreXY) ? long(static_cast<std::int8_t>(in.U8())) : in.U8();
        }
        int transformWords = 0;
        if (flags & kHaveScale) transformWords = 1;
        if (flags & kHaveXYScale) transformWords = 2;
        if (flags & kHaveTwoByTwo) transformWords = 4;
        std::vector<std::uint16_t> transform;
        for (int i = 0; i < transformWords; ++i) transform.push_back(in.U16());

        // An offset in units grows with them; point numbers stay.
        std::uint16_t newFlags = flags & ~kHaveInstructions;
        if (flags & kArgsAreXY) {
            first *= factor;
            second *= factor;
            newFlags |= kArgsAreWords;
        }
        AppendU16(out, newFlags);
        AppendU16(out, glyph);
        if (newFlags & kArgsAreWords) {
            if (flags & kArgsAreXY) {
                AppendU16(out, static_cast<std::uint16_t>(ScaledS16(first, 1)));
                AppendU16(out, static_cast<std::uint16_t>(ScaledS16(second, 1)));
            } else {
                AppendU16(out, static_cast<std::uint16_t>(first));
                AppendU16(out, static_cast<std::uint16_t>(second));
            }
        } else {
            PutU8(out, static_cast<std::uint8_t>(first));
            PutU8(out, static_cast<std::uint8_t>(second));
        }
        for (const std::uint16_t word : transform) AppendU16(out, word);
    } while (flags & kMoreComponents);
}

// glyf and loca anew, in the long offset format.
void ScaleGlyphs(FontFile& file, int factor, int glyphCount) {
    QByteArray& head = *file.Table("head");
    const QByteArray& glyf = *file.Table("glyf");
    const QByteArray& loca = *file.Table("loca");
    const bool longOffsets = ReadU16(head, kHeadIndexToLocFormat) == 1;
    auto offset = [&](int glyph) -> qsizetype {
        const qsizetype at = qsizetype(glyph) * (longOffsets ? 4 : 2);
        if (at + (longOffsets ? 4 : 2) > loca.size()) throw Unfit{};
        return longOffsets ? qsizetype(ReadU32(loca, int(at)))
                           : qsizetype(ReadU16(loca, int(at))) * 2;
    };
    QByteArray newGlyf;
    QByteArray newLoca;
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
        const qsizetype start = offset(glyph);
        const qsizetype end = offset(glyph + 1);
        if (end < start || end > glyf.size()) throw Unfit{};
        if (end == start) continue;  // no outline
        Reader in(glyf, start, end);
        const int contours = in.S16();
        AppendU16(newGlyf, static_cast<std::uint16_t>(contours));
        for (int i = 0; i < 4; ++i)
            AppendU16(newGlyf, static_cast<std::uint16_t>(ScaledS16(in.S16(), factor)));
        if (contours >= 0) {
            ScaleSimpleGlyph(in, contours, factor, newGlyf);
        } else {
            ScaleCompositeGlyph(in, factor, newGlyf);
        }
        while (newGlyf.size() % 4) PutU8(newGlyf, 0);
    }
    AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    WriteU16(head, kHeadIndexToLocFormat, 1);
    file.tables[QByteArrayLiteral("glyf")] = newGlyf;
    file.tables[QByteArrayLiteral("loca")] = newLoca;
}

void ScaleMetrics(FontFile& file, int factor, int glyphCount) {
    QByteArray& head = *file.Table("head");
    ScaleUnsigned(head, kHeadUnitsPerEm, factor);
    if (ReadU16(head, kHeadUnitsPerEm) > kMaxUnitsPerEm) throw Unfit{};
    for (const int at : kHeadBounds) ScaleSigned(head, at, factor);

    QByteArray& hhea = *file.Table("hhea");
    for (const int at : kHheaSigned) ScaleSigned(hhea, at, factor);
    ScaleUnsigned(hhea, kHheaAdvanceWidthMax, factor);

    QByteArray& hmtx = *file.Table("hmtx");
    const int metrics = ReadU16(hhea, kHheaNumberOfHMetrics);
    const int bearings = glyphCount - metrics;
    if (metrics <= 0 || bearings < 0 || hmtx.size() < metrics * 4 + bearings * 2) throw Unfit{};
    for (int glyph = 0; glyph < metrics; ++glyph) {
        ScaleUnsigned(hmtx, glyph * 4, factor);
        ScaleSigned(hmtx, glyph * 4 + 2, factor);
    }
    for (int i = 0; i < bearings; ++i) ScaleSigned(hmtx, metrics * 4 + i * 2, factor);

    if (QByteArray* os2 = file.Table("OS/2")) {
        for (const int at : kOs2Signed) ScaleSigned(*os2, at, factor);
        for (const int at : kOs2Unsigned) ScaleUnsigned(*os2, at, factor);
        if (ReadU16(*os2, 0) >= 2) {
            for (const int at : kOs2Version2Signed) ScaleSigned(*os2, at, factor);
        }
    }
    if (QByteArray* post = file.Table("post")) {
        for (const int at : kPostSigned) ScaleSigned(*post, at, factor);
    }
}

}  // namespace

bool ScaleFontUnits(FontFile& file, int factor) {
    if (factor == 1) return true;
    for (const char* needed : {"head", "hhea", "hmtx", "maxp", "glyf", "loca"}) {
        if (!file.Table(needed)) return false;
    }
    FontFile scaled = file;
    try {
        const int glyphCount = ReadU16(*scaled.Table("maxp"), kMaxpNumGlyphs);
        ScaleMetrics(scaled, factor, glyphCount);
        ScaleGlyphs(scaled, factor, glyphCount);
    } catch (const Unfit&) {
        return false;
    }
    for (const char* unscaled : {"cvt ", "fpgm", "prep", "GPOS"}) {
        scaled.tables.erase(QByteArray(unscaled));
    }
    file = std::move(scaled);
    return true;
}

}  // namespace toolkit

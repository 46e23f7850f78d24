// What the toolkit reads of a font's tables, built here byte by byte: fields
// at any offset a damaged file may give, the character map, composites that
// nest or join beyond reason, and the whole-pixel copy's advances.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/graphics/CharacterMap.h"
#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/GlyphOutlines.h"
#include "toolkit/graphics/PixelAdvance.h"
#include "toolkit/graphics/StrokeWeight.h"
#include "toolkit/graphics/WholePixelTables.h"

namespace {

using toolkit::AppendU16;
using toolkit::AppendU32;

constexpr qsizetype kLargest = std::numeric_limits<qsizetype>::max();

TEST(FontFields, ReadOnlyWhatLiesInsideTheTable) {
    const QByteArray table("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    const struct {
        qsizetype offset;
        std::uint8_t u8;
        std::uint16_t u16;
        std::uint32_t u32;
    } cases[] = {
        {0, 0x01, 0x0102, 0x01020304},
        {4, 0x05, 0x0506, 0x05060708},
        {6, 0x07, 0x0708, 0},  // a word fits, a long word does not
        {7, 0x08, 0, 0},
        {8, 0, 0, 0},
        {-1, 0, 0, 0},
        // Offsets from a file: where int arithmetic would wrap round.
        {0x7FFFFFFE, 0, 0, 0},
        {0x7FFFFFFF, 0, 0, 0},
        {0xFFFFFFFF, 0, 0, 0},
        {kLargest - 1, 0, 0, 0},
        {kLargest, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(toolkit::ReadU8(table, c.offset), c.u8);
        EXPECT_EQ(toolkit::ReadU16(table, c.offset), c.u16);
        EXPECT_EQ(toolkit::ReadU32(table, c.offset), c.u32);
        QByteArray written = table;
        toolkit::WriteU16(written, c.offset, 0xABCD);
        EXPECT_EQ(written == table, c.u16 == 0) << "a write where a read gives nothing";
    }
}

// cmap subtables, in the formats the toolkit reads.
struct Segment {
    std::uint16_t first, last, delta;
    std::vector<std::uint16_t> glyphs;  // by range offset when not empty
};

QByteArray Format4(const std::vector<Segment>& segments) {
    const auto count = static_cast<std::uint16_t>(segments.size());
    QByteArray out;
    for (const std::uint16_t word : {4, 0, 0, count * 2, 0, 0, 0}) AppendU16(out, word);
    for (const Segment& s : segments) AppendU16(out, s.last);
    AppendU16(out, 0);
    for (const Segment& s : segments) AppendU16(out, s.first);
    for (const Segment& s : segments) AppendU16(out, s.delta);
    // Each range offset counts from where it lies to its glyphs after the array.
    QByteArray glyphs;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const qsizetype toEnd = 2 * (qsizetype(segments.size()) - qsizetype(i));
        AppendU16(out, segments[i].glyphs.empty()
                           ? 0
                           : static_cast<std::uint16_t>(toEnd + glyphs.size()));
        for (const std::uint16_t g : segments[i].glyphs) AppendU16(glyphs, g);
    }
    return out + glyphs;
}

QByteArray Format12(
    const std::vector<std::pair<std::pair<char32_t, char32_t>, std::uint32_t>>& groups,
    std::uint32_t count) {
    QByteArray out;
    AppendU16(out, 12);
    AppendU16(out, 0);
    AppendU32(out, static_cast<std::uint32_t>(16 + 12 * groups.size()));
    AppendU32(out, 0);
    AppendU32(out, count);
    for (const auto& [range, glyph] : groups) {
        AppendU32(out, range.first);
        AppendU32(out, range.second);
        AppendU32(out, glyph);
    }
    return out;
}

// A record names its subtable by its place in `subtables`, or gives a raw offset.
struct Record {
    std::uint16_t platform, encoding;
    int subtable;
    std::uint32_t offset = 0;
};

QByteArray Cmap(const std::vector<Record>& records, const std::vector<QByteArray>& subtables) {
    QByteArray out;
    AppendU16(out, 0);
    AppendU16(out, static_cast<std::uint16_t>(records.size()));
    std::vector<std::uint32_t> at;
    std::uint32_t next = 4 + 8 * static_cast<std::uint32_t>(records.size());
    for (const QByteArray& s : subtables) {
        at.push_back(next);
        next += static_cast<std::uint32_t>(s.size());
    }
    for (const Record& r : records) {
        AppendU16(out, r.platform);
        AppendU16(out, r.encoding);
        AppendU32(out, r.subtable >= 0 ? at[r.subtable] : r.offset);
    }
    for (const QByteArray& s : subtables) out += s;
    return out;
}

// 'A' to 'C' shifted to glyphs 10 to 12; three Cyrillic letters by their own
// glyphs (the middle one missing), shifted by one; the closing segment.
const QByteArray kSegments = Format4({{0x41, 0x43, std::uint16_t(10 - 0x41), {}},
                                      {0x410, 0x412, 1, {20, 0, 22}},
                                      {0xFFFF, 0xFFFF, 1, {}}});
const QByteArray kGroups = Format12({{{0x41, 0x43}, 30}, {{0x1F600, 0x1F601}, 40}}, 2);

TEST(CharacterMap, MapsCharactersByTheBestUnicodeSubtable) {
    const struct {
        const char* what;
        QByteArray cmap;
        std::vector<std::pair<char32_t, std::uint32_t>> glyphs;
    } cases[] = {
        {"the basic Windows map",
         Cmap({{3, 1, 0}}, {kSegments}),
         {{U'A', 10},
          {U'C', 12},
          {U'@', 0},
          {U'D', 0},
          {U'А', 21},
          {U'Б', 0},
          {U'В', 23},
          {0xFFFF, 0},
          {0x1F600, 0}}},
        {"the full map over the basic one",
         Cmap({{3, 1, 0}, {3, 10, 1}}, {kSegments, kGroups}),
         {{U'A', 30}, {U'C', 32}, {0x1F601, 41}, {U'А', 0}}},
        {"a Unicode platform's map where Windows has none",
         Cmap({{1, 0, 0}, {0, 3, 1}}, {kGroups, kSegments}),
         {{U'A', 10}, {U'В', 23}}},
        {"records that point 2 GiB and 4 GiB in beside a sound one",
         Cmap({{0, 3, -1, 0x7FFFFFFF}, {1, 0, -1, 0x7FFFFFFE}, {3, 1, 0}, {3, 10, -1, 0xFFFFFFF0}},
              {kSegments}),
         {{U'A', 10}, {U'В', 23}}},
        {"only records that point outside",
         Cmap({{3, 1, -1, 0x7FFFFFFF}, {3, 10, -1, 0x80000000}}, {}),
         {{U'A', 0}}},
        {"segments cut short after the first",
         Cmap({{3, 1, 0}}, {kSegments}).left(4 + 8 + 14 + 2 * 3 + 2 + 2 * 3 * 2 + 2),
         {{U'A', 10}, {U'А', 0}}},
        {"glyphs of a range offset beyond the table",
         Cmap({{3, 1, 0}}, {kSegments}).chopped(2),
         {{U'А', 21}, {U'В', 0}}},
        {"a group count far beyond the groups there are",
         Cmap({{3, 10, 0}}, {Format12({{{0x41, 0x43}, 30}}, 0xFFFFFFFF)}),
         {{U'B', 31}, {U'Z', 0}}},
        {"no table", QByteArray(), {{U'A', 0}}},
    };
    for (const auto& c : cases) {
        const toolkit::CharacterMap map(c.cmap);
        for (const auto& [character, glyph] : c.glyphs) {
            EXPECT_EQ(map.GlyphOf(character), glyph)
                << c.what << ", U+" << std::hex << std::uint32_t(character);
        }
    }
}

// A face of squares and composites of them, with the sample letters of the
// bold test mapped to chosen glyphs.
class ComposedFace {
  public:
    static constexpr std::uint16_t kSquare = 1;

    ComposedFace() {
        glyphs_.push_back({});  // the missing glyph
        QByteArray square;
        for (const int word : {1, 0, 0, 1000, 1000, 3, 0}) AppendU16(square, std::uint16_t(word));
        square.append("\x01\x01\x01\x01", 4);  // four points on the curve
        for (const int x : {0, 1000, 0, -1000}) AppendU16(square, std::uint16_t(x));
        for (const int y : {0, 0, 1000, 0}) AppendU16(square, std::uint16_t(y));
        glyphs_.push_back(square);
    }

    // A composite of `components` (glyph, 2.14 scale or 0 for none).
    std::uint16_t Composite(
        const std::vector<std::pair<std::uint16_t, std::uint16_t>>& components) {
        QByteArray glyph;
        for (const int word : {-1, 0, 0, 1000, 1000}) AppendU16(glyph, std::uint16_t(word));
        for (std::size_t i = 0; i < components.size(); ++i) {
            std::uint16_t flags = toolkit::kComponentArgsAreXY;
            if (i + 1 < components.size()) flags |= toolkit::kComponentMoreComponents;
            if (components[i].second) flags |= toolkit::kComponentHaveScale;
            AppendU16(glyph, flags);
            AppendU16(glyph, components[i].first);
            AppendU16(glyph, 0);  // x and y offsets, a byte each
            if (components[i].second) AppendU16(glyph, components[i].second);
        }
        glyphs_.push_back(glyph);
        return static_cast<std::uint16_t>(glyphs_.size() - 1);
    }
    // The next glyph that Composite will add.
    std::uint16_t Next() const { return static_cast<std::uint16_t>(glyphs_.size()); }

    // The face's tables, each glyph 500 units wide, the letters mapped as given.
    toolkit::FontFile File(
        const std::vector<std::pair<char16_t, std::uint16_t>>& letters = {}) const {
        const auto count = static_cast<std::uint16_t>(glyphs_.size());
        toolkit::FontFile file;
        QByteArray head(54, '\0');
        toolkit::WriteU16(head, toolkit::kHeadUnitsPerEm, 1000);
        toolkit::WriteU16(head, toolkit::kHeadIndexToLocFormat, 1);
        QByteArray hhea(36, '\0');
        toolkit::WriteU16(hhea, toolkit::kHheaNumberOfHMetrics, count);
        QByteArray hmtx;
        for (std::uint16_t g = 0; g < count; ++g) AppendU32(hmtx, 500u << 16);
        QByteArray maxp(32, '\0');
        toolkit::WriteU16(maxp, toolkit::kMaxpNumGlyphs, count);
        QByteArray glyf, loca;
        for (const QByteArray& glyph : glyphs_) {
            AppendU32(loca, static_cast<std::uint32_t>(glyf.size()));
            glyf += glyph;
        }
        AppendU32(loca, static_cast<std::uint32_t>(glyf.size()));
        std::vector<Segment> segments;
        for (const auto& [letter, glyph] : letters)
            segments.push_back({letter, letter, std::uint16_t(glyph - letter), {}});
        segments.push_back({0xFFFF, 0xFFFF, 1, {}});
        file.tables = {{"head", head},
                       {"hhea", hhea},
                       {"hmtx", hmtx},
                       {"maxp", maxp},
                       {"glyf", glyf},
                       {"loca", loca},
                       {"cmap", Cmap({{3, 1, 0}}, {Format4(segments)})}};
        return file;
    }

    std::optional<double> InkArea(
        const std::vector<std::pair<char16_t, std::uint16_t>>& letters) const {
        return toolkit::InkArea(File(letters));
    }

    // Glyph `glyph` of `file` as its glyf and loca give it.
    static QByteArray Glyph(const toolkit::FontFile& file, std::uint16_t glyph) {
        const QByteArray& glyf = *file.Table("glyf");
        const auto range = toolkit::GlyphRange(glyf, *file.Table("loca"), true, glyph);
        return range ? glyf.mid(range->first, range->second - range->first) : QByteArray("none");
    }

  private:
    std::vector<QByteArray> glyphs_;
};

TEST(StrokeWeight, WalksCompositesWithinBounds) {
    ComposedFace face;
    const std::uint16_t square = ComposedFace::kSquare;
    const std::uint16_t squareAndHalf = face.Composite({{square, 0}, {square, 0x2000}});
    const std::uint16_t itself = face.Next();
    face.Composite(std::vector<std::pair<std::uint16_t, std::uint16_t>>(6, {itself, 0}));
    // Each level six copies of the one below: 6^5 squares in all.
    std::uint16_t tower = square;
    for (int level = 0; level < 5; ++level) {
        tower = face.Composite(std::vector<std::pair<std::uint16_t, std::uint16_t>>(6, {tower, 0}));
    }
    // Chains of one composite in another, as deep as a face may nest them and deeper.
    std::uint16_t chain8 = square;
    for (int level = 0; level < 8; ++level) chain8 = face.Composite({{chain8, 0}});
    const std::uint16_t chain10 = face.Composite({{face.Composite({{chain8, 0}}), 0}});

    const struct {
        const char* what;
        std::vector<std::pair<char16_t, std::uint16_t>> letters;
        std::optional<double> ink;
    } cases[] = {
        {"a square", {{u'H', square}}, 1.0},
        {"a square and one at half scale", {{u'I', squareAndHalf}}, 1.25},
        {"two letters sharing a glyph", {{u'H', square}, {u'Н', square}}, 2.0},
        {"letters and composites together", {{u'H', square}, {u'и', squareAndHalf}}, 2.25},
        {"a composite eight deep", {{u'o', chain8}}, 1.0},
        {"a composite of copies of itself", {{u'H', square}, {u'l', itself}}, std::nullopt},
        {"a composite of many copies of many", {{u'n', tower}}, std::nullopt},
        {"a composite ten deep", {{u'o', chain10}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(face.InkArea(c.letters), c.ink) << c.what;
}

// The glyphs that whatever draws a face would walk beyond a sound face's
// bounds, and which the whole-pixel copy therefore leaves without outlines.
TEST(GlyphOutlines, TellsCompositesThatWalkBeyondASoundFacesBounds) {
    ComposedFace face;
    using Components = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
    const std::uint16_t square = ComposedFace::kSquare;
    std::vector<std::pair<std::uint16_t, bool>> glyphs = {{0, false}, {square, false}};
    glyphs.emplace_back(face.Composite({{square, 0}, {square, 0x2000}}), false);
    glyphs.emplace_back(face.Composite({{60000, 0}, {square, 0}}), false);  // names no glyph
    const std::uint16_t itself = face.Next();
    glyphs.emplace_back(face.Composite(Components(6, {itself, 0})), true);
    // Two composites of each other, and one that takes them in.
    const std::uint16_t first = face.Next();
    glyphs.emplace_back(face.Composite({{std::uint16_t(first + 1), 0}}), true);
    glyphs.emplace_back(face.Composite({{first, 0}, {square, 0}}), true);
    glyphs.emplace_back(face.Composite({{square, 0}, {first, 0}}), true);
    // Six copies of the level below at each level: 259 glyphs read for the
    // third, 1555 for the fourth.
    std::uint16_t tower = square;
    for (int level = 1; level <= 5; ++level) {
        tower = face.Composite(Components(6, {tower, 0}));
        glyphs.emplace_back(tower, level >= 4);
    }
    std::uint16_t chain = square;
    for (int level = 1; level <= 10; ++level) {
        chain = face.Composite({{chain, 0}});
        glyphs.emplace_back(chain, level > 8);
    }

    const toolkit::FontFile file = face.File();
    const std::vector<bool> tangled =
        toolkit::TangledGlyphs(*file.Table("glyf"), *file.Table("loca"), true, face.Next());
    ASSERT_EQ(tangled.size(), face.Next());
    toolkit::FontFile copy = file;
    ASSERT_TRUE(toolkit::MakeWholePixelTables(copy, QByteArray(), 8, false));
    for (const auto& [glyph, expected] : glyphs) {
        EXPECT_EQ(tangled[glyph], expected) << "glyph " << glyph;
        // The copy pads the glyphs it keeps to long words.
        const QByteArray kept = ComposedFace::Glyph(copy, glyph);
        const QByteArray original = ComposedFace::Glyph(file, glyph);
        EXPECT_EQ(kept.left(original.size()), expected ? QByteArray() : original)
            << "glyph " << glyph << " in the copy";
        EXPECT_EQ(kept.size(), expected ? 0 : (original.size() + 3) & ~3) << "glyph " << glyph;
    }

    // Glyphs that loca places over one another: each could be all of glyf.
    toolkit::FontFile overlapping = file;
    QByteArray& loca = *overlapping.Table("loca");
    toolkit::WriteU16(loca, 4 * 3, 0);
    toolkit::WriteU16(loca, 4 * 3 + 2, 0);  // glyph 3 from glyf's start
    const auto before = overlapping.tables;
    EXPECT_FALSE(toolkit::MakeWholePixelTables(overlapping, QByteArray(), 8, false));
    EXPECT_EQ(overlapping.tables, before);
    const std::vector<bool> all =
        toolkit::TangledGlyphs(*overlapping.Table("glyf"), loca, true, face.Next());
    EXPECT_EQ(std::count(all.begin(), all.end(), true), face.Next());
}

// Wine's Tahoma, whose tables the copy is made of, as its file holds them.
QByteArray WineTahoma() {
    QFile file(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copy advances each glyph by the face's device width where the face
// has one for the size, whatever its design advance rounds to: the copy of a
// face whose hinted widths differ from its rounded design widths sets text
// as Windows does with its hinting. At other sizes it takes the design
// advances rounded.
TEST(WholePixelTables, TakeTheFacesDeviceWidthsWhereItHasThem) {
    const QByteArray tahoma = WineTahoma();
    if (tahoma.isEmpty()) GTEST_SKIP() << "no Wine Tahoma";
    toolkit::FontFile file = toolkit::ReadFontFile(tahoma, toolkit::kCopiedTables);
    const int glyphs = toolkit::ReadU16(*file.Table("maxp"), toolkit::kMaxpNumGlyphs);
    const int unitsPerEm = toolkit::ReadU16(*file.Table("head"), toolkit::kHeadUnitsPerEm);
    const QByteArray design = *file.Table("hmtx");
    // A record for 15 px before the one for 16 px, each padded to long
    // words, each width its own: no two neighbours alike.
    auto width = [](int ppem, int glyph) { return 3 + (glyph * 7 + ppem) % 23; };
    const int recordSize = (toolkit::kHdmxWidths + glyphs + 3) & ~3;
    QByteArray hdmx;
    for (const int word : {0, 2}) AppendU16(hdmx, std::uint16_t(word));
    AppendU32(hdmx, std::uint32_t(recordSize));
    for (const int ppem : {15, 16}) {
        QByteArray record(recordSize, '\0');
        record[0] = char(ppem);
        record[1] = char(25);
        for (int g = 0; g < glyphs; ++g) record[toolkit::kHdmxWidths + g] = char(width(ppem, g));
        hdmx += record;
    }
    const QString text = QStringLiteral("Сколько нужно сжечь? Введите ответ: 8,4 кг");
    const toolkit::CharacterMap characters(*file.Table("cmap"));

    for (const int ppem : {16, 20}) {
        toolkit::FontFile copy = file;
        ASSERT_TRUE(toolkit::MakeWholePixelTables(copy, hdmx, ppem, false));
        const QByteArray& hmtx = *copy.Table("hmtx");
        for (const char32_t c : text.toUcs4()) {
            const std::uint32_t glyph = characters.GlyphOf(c);
            ASSERT_NE(glyph, 0u);
            const qsizetype at = qsizetype(glyph) * toolkit::kHmtxLongMetric;
            const long pixels =
                ppem == 16 ? width(16, int(glyph))
                           : std::lround(toolkit::ReadU16(design, at) * double(ppem) / unitsPerEm);
            EXPECT_EQ(toolkit::AdvanceIn64ths(toolkit::ReadU16(hmtx, at), ppem, unitsPerEm),
                      64 * pixels)
                << QString(QChar(c)).toStdString() << " at " << ppem << " px";
        }
    }
}

}  // namespace

// The fonts that the window sets its texts with: Windows line heights,
// whole-pixel advances at any size, a face's own device widths where it has
// them, and bold faces told apart by their strokes.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/StrokeWeight.h"
#include "toolkit/graphics/WholePixelFont.h"

namespace {

const QString kWineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
const QString kWineTahomaBold = QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");
const QString kText =
    QStringLiteral("Сколько нужно сжечь, чтобы нагреть воду? Введите ответ: 8,4 кг");

QFont Request(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Each character's advance in the window's font, and the face's design advance.
void ExpectWholePixelAdvances(const QFont& request, const QString& text) {
    const QFont font = toolkit::WholePixelFont(request);
    ASSERT_NE(font.family(), request.family()) << "no copy of " << request.family().toStdString();
    QRawFont raw = QRawFont::fromFont(request);
    const QFontMetricsF metrics(font);
    double sum = 0;
    for (const QChar c : text) {
        const QList<quint32> glyph = raw.glyphIndexesForString(QString(c));
        const double design =
            raw.advancesForGlyphIndexes(glyph, QRawFont::UseDesignMetrics).value(0).x();
        const double advance = metrics.horizontalAdvance(c);
        EXPECT_EQ(advance, std::lround(design))
            << QString(c).toStdString() << " at " << request.pixelSize() << " px";
        sum += advance;
    }
    // The text as a whole is the sum of its characters: no kerning, no drift.
    EXPECT_EQ(metrics.horizontalAdvance(text), sum);
}

TEST(LineHeight, IsTheWindowsAscentPlusDescent) {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) GTEST_SKIP() << "no Tahoma";
    const struct {
        int pixels;
        bool bold;
        int line;
    } cases[] = {{16, false, 19}, {16, true, 19}, {20, false, 24}, {20, true, 24}};
    for (const auto& c : cases) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        EXPECT_EQ(toolkit::LineHeight(font), c.line) << c.pixels << (c.bold ? " bold" : "");
        EXPECT_LT(toolkit::LineAscent(font), c.line);
    }
}

TEST(WholePixelFont, EveryAdvanceIsTheDesignAdvanceRoundedAtEachSize) {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) GTEST_SKIP() << "no Tahoma";
    // 16 px divides Tahoma's 2048 units per em; 11, 13 and 20 do not. Above
    // 32 px a unit of the face is more than a 64th of a pixel (48 px is the
    // window font at three times the designed resolution).
    for (const int pixels : {11, 13, 16, 20, 33, 48, 64, 100}) {
        for (const bool bold : {false, true}) {
            ExpectWholePixelAdvances(Request(QStringLiteral("Tahoma"), pixels, bold), kText);
        }
    }
}

// Where the copy counts in finer units, its glyphs and lines are those of
// the face it copies, drawn as the copy is drawn (unhinted): pixel for pixel,
// the letters made of others (À, á, ¿) as much as the rest.
TEST(WholePixelFont, FinerUnitsDrawTheSameGlyphs) {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) GTEST_SKIP() << "no Tahoma";
    QFont request = Request(QStringLiteral("Tahoma"), 48, false);
    const QFont font = toolkit::WholePixelFont(request);
    request.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont original = QRawFont::fromFont(request);
    const QRawFont copy = QRawFont::fromFont(font);
    ASSERT_GT(copy.unitsPerEm(), original.unitsPerEm());
    EXPECT_EQ(toolkit::LineHeight(font), toolkit::LineHeight(request));
    for (const QChar c : kText + QStringLiteral("Àá¿")) {
        if (c.isSpace()) continue;
        const quint32 glyph = original.glyphIndexesForString(QString(c)).value(0);
        const QImage before = original.alphaMapForGlyph(glyph);
        ASSERT_FALSE(before.isNull()) << QString(c).toStdString();
        EXPECT_EQ(copy.alphaMapForGlyph(glyph), before) << QString(c).toStdString();
    }
}

// The copy leaves out the glyphs' names, not the underline that the face
// places and weighs, in its own units and in finer ones.
TEST(WholePixelFont, UnderlinesAsTheFaceDoes) {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) GTEST_SKIP() << "no Tahoma";
    for (const int pixels : {16, 48}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(pixels);
            SCOPED_TRACE(bold);
            QFont request = Request(QStringLiteral("Tahoma"), pixels, bold);
            const QFontMetricsF copy(toolkit::WholePixelFont(request));
            request.setHintingPreference(QFont::PreferNoHinting);
            const QFontMetricsF face(request);
            EXPECT_EQ(copy.underlinePos(), face.underlinePos());
            EXPECT_EQ(copy.lineWidth(), face.lineWidth());
        }
    }
}

TEST(WholePixelFont, KeepsTheRequestsStyleAndFallsBackWithoutAPixelSize) {
    QFont request = Request(QStringLiteral("DejaVu Sans"), 16, false);
    request.setUnderline(true);
    const QFont font = toolkit::WholePixelFont(request);
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
    EXPECT_FALSE(font.kerning());
    // The same request gives the same copy, registered once.
    EXPECT_EQ(toolkit::WholePixelFont(request).family(), font.family());
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSize(12);
    EXPECT_EQ(toolkit::WholePixelFont(points).family(), QStringLiteral("DejaVu Sans"));
}

// A registered face's device widths (hdmx) reach its copy: at 16 px each
// character advances by its glyph's own width there (WholePixelTables' test
// tries the widths themselves), at other sizes by its design advance rounded.
TEST(WholePixelFont, TakesTheFacesDeviceWidthsWhereItHasThem) {
    const QRawFont tahoma(kWineTahoma, 16, QFont::PreferNoHinting);
    if (!tahoma.isValid()) GTEST_SKIP() << "no Wine Tahoma";
    const char* const tags[] = {"cmap", "head", "hhea", "hmtx", "maxp",
                                "OS/2", "post", "glyf", "loca"};
    toolkit::FontFile file = toolkit::ReadFontFile(tahoma, tags);
    const int glyphs = toolkit::ReadU16(*file.Table("maxp"), toolkit::kMaxpNumGlyphs);
    // One record for 16 px, in which no two neighbouring glyphs are alike.
    auto width = [](quint32 glyph) { return static_cast<int>(4 + glyph * 5 % 17); };
    const int recordSize = (2 + glyphs + 3) & ~3;
    QByteArray hdmx(8, '\0');
    toolkit::WriteU16(hdmx, 2, 1);
    toolkit::WriteU16(hdmx, 6, static_cast<std::uint16_t>(recordSize));
    QByteArray record(recordSize, '\0');
    record[0] = 16;
    record[1] = 20;
    for (int g = 0; g < glyphs; ++g) record[2 + g] = static_cast<char>(width(g));
    file.tables[QByteArrayLiteral("hdmx")] = hdmx + record;
    file.tables[QByteArrayLiteral("name")] =
        toolkit::NameTable(QStringLiteral("Device Widths Test"), QStringLiteral("Regular"));
    ASSERT_GE(QFontDatabase::addApplicationFontFromData(file.ToData()), 0);

    const QFontMetricsF at16(toolkit::WholePixelFont(Request("Device Widths Test", 16, false)));
    for (const QChar c : QStringLiteral("iШ 1") + kText) {
        const quint32 glyph = tahoma.glyphIndexesForString(QString(c)).value(0);
        EXPECT_EQ(at16.horizontalAdvance(c), width(glyph)) << QString(c).toStdString();
    }
    // At other sizes the design advances, rounded.
    ExpectWholePixelAdvances(Request("Device Widths Test", 20, false), kText);
}

const struct {
    QString face, regular;
    bool heavier;
} kStrokeCases[] = {
    // Wine's Tahoma Bold: bold advances over the regular outlines.
    {kWineTahomaBold, kWineTahoma, false},
    {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
     QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), true},
    {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
     QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), false},
};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* const kOutlineTags[] = {"cmap", "head", "loca", "glyf", "maxp"};

TEST(StrokeWeight, TellsARealBoldFaceFromOneThatOnlyCallsItselfBold) {
    const auto& cases = kStrokeCases;
    for (const auto& c : cases) {
        const QRawFont face(c.face, 16);
        const QRawFont regular(c.regular, 16);
        if (!face.isValid() || !regular.isValid()) {
            ADD_FAILURE() << "missing " << c.face.toStdString();
            continue;
        }
        EXPECT_EQ(toolkit::HasHeavierStrokes(face, regular), c.heavier) << c.face.toStdString();
    }
}

// Read straight from the files, the outlines give the engine's ink (DejaVu's
// Cyrillic letters are composites of others) and the same verdicts.
TEST(StrokeWeight, ReadsTheSameInkFromTheOutlineTables) {
    for (const auto& c : kStrokeCases) {
        const toolkit::FontFile face = toolkit::ReadFontFile(FileBytes(c.face), kOutlineTags);
        const toolkit::FontFile regular = toolkit::ReadFontFile(FileBytes(c.regular), kOutlineTags);
        const std::optional<double> area = toolkit::InkArea(face);
        ASSERT_TRUE(area) << c.face.toStdString();
        // Unhinted at a large size, the engine's flattened curves are all but exact.
        const double drawn = toolkit::InkArea(QRawFont(c.face, 256, QFont::PreferNoHinting));
        EXPECT_NEAR(*area, drawn, drawn * 0.002) << c.face.toStdString();
        EXPECT_EQ(toolkit::HasHeavierStrokes(face, regular), c.heavier) << c.face.toStdString();
    }
    // Outlines that are not TrueType ones give no verdict.
    EXPECT_FALSE(toolkit::HasHeavierStrokes(toolkit::FontFile{}, toolkit::FontFile{}));
}

// The copy of a registered face is read from its file: the same tables that
// Qt's engine gives, and the style under the engine's name for it.
TEST(FontFile, ReadsAFilesTablesAsTheEngineGivesThem) {
    const char* const tags[] = {"cmap", "head", "hhea", "hmtx", "maxp", "OS/2",
                                "post", "glyf", "loca", "hdmx", "GSUB", "GPOS"};
    for (const bool bold : {false, true}) {
        const QFont request = Request(QStringLiteral("Tahoma"), 16, bold);
        const std::optional<toolkit::FaceFile> registered = toolkit::RegisteredFaceFile(request);
        if (!registered) GTEST_SKIP() << "Tahoma is not Wine's here";
        EXPECT_EQ(registered->path, bold ? kWineTahomaBold : kWineTahoma);
        const QRawFont engine = QRawFont::fromFont(request);
        EXPECT_EQ(registered->family, engine.familyName());
        EXPECT_EQ(registered->style, engine.styleName());
        const toolkit::FontFile read = toolkit::ReadFontFile(FileBytes(registered->path), tags);
        const toolkit::FontFile drawn = toolkit::ReadFontFile(engine, tags);
        EXPECT_EQ(read.tables, drawn.tables);
        EXPECT_FALSE(read.tables.empty());
    }
    // Only the faces that Qt matches from those files are read from them.
    QFont italic = Request(QStringLiteral("Tahoma"), 16, false);
    italic.setItalic(true);
    QFont named = Request(QStringLiteral("Tahoma"), 16, false);
    named.setStyleName(QStringLiteral("Regular"));
    for (const QFont& other : {italic, named, Request(QStringLiteral("DejaVu Sans"), 16, false)}) {
        EXPECT_FALSE(toolkit::RegisteredFaceFile(other)) << other.toString().toStdString();
    }
    // A cut or damaged directory gives no tables, never bytes beyond the
    // file; so does a whole directory whose last table the file cuts short.
    const QByteArray file = FileBytes(kWineTahoma);
    qsizetype lastEnd = 0;
    for (int i = 0; i < toolkit::ReadU16(file, 4); ++i) {
        const qsizetype record = 12 + 16 * i;
        lastEnd = std::max<qsizetype>(lastEnd, qsizetype(toolkit::ReadU32(file, record + 8)) +
                                                   toolkit::ReadU32(file, record + 12));
    }
    ASSERT_EQ(lastEnd, file.size());
    for (const qsizetype cut : {qsizetype(300), qsizetype(11), lastEnd - 1}) {
        EXPECT_TRUE(toolkit::ReadFontFile(file.left(cut), tags).tables.empty()) << cut;
        EXPECT_TRUE(toolkit::FontTable(file.left(cut), "glyf").isEmpty()) << cut;
    }
    EXPECT_FALSE(toolkit::ReadFontFile(file, tags).tables.empty());
}

// Each table's checksum in the directory, and the whole file's through head,
// for tables whose lengths are not whole words.
TEST(FontFile, SumsEveryTableAndTheWholeFile) {
    toolkit::FontFile file;
    // head's adjustment, as both readers leave it: zero, for the writer to fill in.
    QByteArray head(54, '\x11');
    head.replace(8, 4, QByteArray(4, '\0'));
    file.tables[QByteArrayLiteral("head")] = head;
    for (const int length : {1, 2, 3, 4, 7}) {
        file.tables[QByteArray("t") + QByteArray::number(length) + "  "] =
            QByteArray(length, static_cast<char>(0x80 + length));
    }
    const QByteArray data = file.ToData();
    auto sum = [](const QByteArray& bytes) {
        std::uint32_t total = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            total += std::uint32_t(static_cast<unsigned char>(bytes[i])) << (24 - 8 * (i % 4));
        }
        return total;
    };
    EXPECT_EQ(sum(data), 0xB1B0AFBAu);
    for (int i = 0; i < toolkit::ReadU16(data, 4); ++i) {
        const int record = 12 + 16 * i;
        const QByteArray tag = data.mid(record, 4);
        QByteArray table =
            data.mid(toolkit::ReadU32(data, record + 8), toolkit::ReadU32(data, record + 12));
        if (tag == "head") table.replace(8, 4, QByteArray(4, '\0'));
        EXPECT_EQ(toolkit::ReadU32(data, record + 4), sum(table)) << tag.toStdString();
        if (tag != "head") {
            EXPECT_EQ(table, file.tables[tag]) << tag.toStdString();
        }
    }
}

}  // namespace

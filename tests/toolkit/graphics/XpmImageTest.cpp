/*
 * Feeds XPM source text to toolkit::ReadXpm and checks the QImage it gives back. Two tests take a
 * picture that must load and compare the result with what Qt makes of the same bytes. The third
 * walks a table of malformed texts and expects a null image for each.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>

#include "toolkit/graphics/XpmImage.h"

namespace {

// Qt's own reader is the yardstick: the same text must give the same pixels.
QImage QtReads(const QByteArray& text) {
    // QImage's == also compares formats, and Qt's XPM reader can return an indexed image for a
    // small palette, so the result is brought to ARGB32 first.
    return QImage::fromData(text, "XPM").convertToFormat(QImage::Format_ARGB32);
}

TEST(XpmImage, ReadsTheProgramsIconAsQtDoes) {
    QFile file(QStringLiteral(HEAT_MAIN_ICON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QImage ours = toolkit::ReadXpm(text);
    ASSERT_EQ(ours.size(), QSize(32, 32));
    EXPECT_TRUE(ours.hasAlphaChannel());
    EXPECT_EQ(ours, QtReads(text));
}

TEST(XpmImage, ReadsTransparencyKeysOfSeveralCharactersAndComments) {
    // Two characters make a pixel: the row "a.  b." splits into "a.", two blanks and "b.", hence
    // orange, transparent, blue.
    const QByteArray text =
        "/* XPM */\n"
        "static const char* const picture[] = {\n"
        "/* columns rows colours chars-per-pixel */\n"
        "\"3 2 3 2\",\n"
        "\"   c None\",\n"
        "\"a. c #FF8000\",\n"
        "\"b. s edge c #0000ff\",\n"
        "/* pixels */\n"
        "\"a.  b.\",\n"
        "\"b.a.  \"\n"
        "};\n";
    const QImage ours = toolkit::ReadXpm(text);
    ASSERT_EQ(ours.size(), QSize(3, 2));
    EXPECT_EQ(ours.pixel(0, 0), 0xFFFF8000u);
    EXPECT_EQ(qAlpha(ours.pixel(1, 0)), 0);
    EXPECT_EQ(ours.pixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(ours, QtReads(text));
}

TEST(XpmImage, TextsThatAreNoPictureGiveANullImage) {
    // With a header of 2 1 2 1 and the row " ." these two colours would make a sound picture;
    // later cases spoil a row, a colour or a delimiter of it. The huge one announces 10^10 pixels,
    // beyond a 32-bit int.
    const std::string colours = "\"  c None\", \". c #000000\",";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no strings", "static const char* const x[] = {};"},
        {"short header", "\"2 1 2\"," + colours + "\" .\""},
        {"zero width", "\"0 1 2 1\"," + colours + "\"\""},
        {"a row too short", "\"2 1 2 1\"," + colours + "\".\""},
        {"a row missing", "\"2 2 2 1\"," + colours + "\" .\""},
        {"a pixel of no colour", "\"2 1 2 1\"," + colours + "\" x\""},
        {"a colour of no value", "\"2 1 2 1\", \"  c None\", \". c\", \" .\""},
        {"a colour by name", "\"2 1 2 1\", \"  c None\", \". c black\", \" .\""},
        {"a bad hex colour", "\"2 1 2 1\", \"  c None\", \". c #00G000\", \" .\""},
        {"an open string", "\"2 1 2 1\"," + colours + "\" ."},
        {"an open comment", "/* \"2 1 2 1\"," + colours + "\" .\""},
        {"huge", "\"100000 100000 2 1\"," + colours + "\" .\""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(toolkit::ReadXpm(QByteArray::fromStdString(c.text)).isNull()) << c.what;
    }
}

}  // namespace

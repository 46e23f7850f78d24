/*
 * Builds the text of a C array of strings: a line of sizes, a line for each colour, then a line
 * for each row of pixels. The palette index ties them together, as the same character declares
 * entry i and stands for it in the rows.
 */
#include "tools/icon/XpmWriter.h"

#include <cstdio>

namespace icon {

namespace {

// One character an entry, none of them a quote or a backslash.
constexpr char kCharacters[] = " .XoO+@#$%&*=-;:";

}  // namespace

std::string IndexedXpm(const QImage& indices) {
    // kCharacters has 16 characters, so this limit keeps every lookup inside it.
    if (indices.format() != QImage::Format_Indexed8 || indices.colorCount() > 16) return {};
    std::string text = "/* XPM */\nstatic const char* const MAINICON[] = {\n";
    char line[64];
    std::snprintf(line, sizeof line, "\"%d %d %d 1\",\n", indices.width(), indices.height(),
                  static_cast<int>(indices.colorCount()));
    text += line;
    for (int i = 0; i < indices.colorCount(); ++i) {
        const QRgb colour = indices.color(i);
        // There is no partial transparency here: even alpha 254 becomes None.
        if (qAlpha(colour) < 255) {
            std::snprintf(line, sizeof line, "\"%c c None\",\n", kCharacters[i]);
        } else {
            std::snprintf(line, sizeof line, "\"%c c #%02X%02X%02X\",\n", kCharacters[i],
                          qRed(colour), qGreen(colour), qBlue(colour));
        }
        text += line;
    }
    for (int y = 0; y < indices.height(); ++y) {
        text += '"';
        const uchar* row = indices.constScanLine(y);
        for (int x = 0; x < indices.width(); ++x) {
            // Such a pixel would use a character without a colour line, so the whole text is
            // dropped.
            if (row[x] >= indices.colorCount()) return {};
            text += kCharacters[row[x]];
        }
        text += y + 1 < indices.height() ? "\",\n" : "\"\n";
    }
    return text + "};\n";
}

}  // namespace icon

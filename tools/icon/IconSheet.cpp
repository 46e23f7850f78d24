/*
 * Lays the icons out in one row and paints that row twice, on a light band and on a dark one below
 * it. DrawSheet measures first and paints second; both passes take a column as the wider of
 * picture and label, and must agree or the row would not fit the sheet. DrawLabel sets each label
 * centred under its picture, built of small squares.
 */
#include "tools/icon/IconSheet.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace icon {
namespace {

constexpr int kGap = 24;
constexpr int kScale = 2;  // of the figures
constexpr int kLabelHeight = 5 * kScale;

// Figures 3 pixels wide and 5 high, a row to a string.
constexpr std::array<std::array<const char*, 5>, 10> kFigures = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

// A character takes 4 cells, 3 of figure and 1 of gap, and the last gap is dropped: "16" gives 2 *
// 8 - 2 = 14 pixels. An empty label gives -2, which the callers' std::max with the picture's width
// hides.
int LabelWidth(const std::string& label) {
    return static_cast<int>(label.size()) * 4 * kScale - kScale;
}

void DrawLabel(QPainter& p, const std::string& label, int centreX, int top, QColor colour) {
    int x = centreX - LabelWidth(label) / 2;
    for (char c : label) {
        // Other characters have no figure to index; they paint nothing but still advance x, so a
        // blank keeps its width.
        if (c >= '0' && c <= '9') {
            const auto& figure = kFigures[static_cast<std::size_t>(c - '0')];
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 3; ++column)
                    if (figure[static_cast<std::size_t>(row)][column] == '#')
                        p.fillRect(x + column * kScale, top + row * kScale, kScale, kScale, colour);
        }
        x += 4 * kScale;
    }
}

}  // namespace

QImage DrawSheet(const std::vector<SheetIcon>& icons) {
    int width = kGap;
    int tallest = 0;
    for (const SheetIcon& icon : icons) {
        width += std::max(icon.picture.width(), LabelWidth(icon.label)) + kGap;
        tallest = std::max(tallest, icon.picture.height());
    }
    // With a tallest picture of 256 pixels a band is 24 + 256 + 12 + 10 + 24 = 326 high, and the
    // sheet 652.
    const int band = kGap + tallest + kGap / 2 + kLabelHeight + kGap;
    QImage sheet(width, 2 * band, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    const std::array<QColor, 2> grounds = {QColor(246, 245, 244), QColor(46, 46, 50)};
    const std::array<QColor, 2> inks = {QColor(120, 120, 124), QColor(170, 170, 176)};
    for (int b = 0; b < 2; ++b) {
        const int top = b * band;
        p.fillRect(0, top, width, band, grounds[static_cast<std::size_t>(b)]);
        int x = kGap;
        for (const SheetIcon& icon : icons) {
            const int column = std::max(icon.picture.width(), LabelWidth(icon.label));
            const int left = x + (column - icon.picture.width()) / 2;
            // On a common baseline, as a row of sizes is usually shown.
            p.drawImage(left, top + kGap + tallest - icon.picture.height(), icon.picture);
            DrawLabel(p, icon.label, x + column / 2, top + kGap + tallest + kGap / 2,
                      inks[static_cast<std::size_t>(b)]);
            x += column + kGap;
        }
    }
    // Ends the painting before the image is returned, as the painter itself lives until the
    // function is left.
    p.end();
    return sheet;
}

}  // namespace icon

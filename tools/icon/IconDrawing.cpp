#include "tools/icon/IconDrawing.h"

#include <QPainter>
#include <QPolygon>

namespace icon {
namespace {

// Palette colours by name, as in IconPalette.cpp.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kMaroon = 0xFF800000;
constexpr QRgb kOlive = 0xFF808000;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kGray = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kAqua = 0xFF00FFFF;
constexpr QRgb kWhite = 0xFFFFFFFF;

void FillRect(QPainter& painter, int x, int y, int width, int height, QRgb colour) {
    painter.fillRect(x, y, width, height, QColor::fromRgba(colour));
}

void FillPolygon(QPainter& painter, const QPolygon& polygon, QRgb colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawPolygon(polygon);
}

void DrawFire(QPainter& painter) {
    FillPolygon(painter,
                QPolygon({{6, 28},
                          {4, 23},
                          {8, 25},
                          {9, 20},
                          {12, 24},
                          {16, 20},
                          {20, 24},
                          {23, 20},
                          {24, 25},
                          {28, 23},
                          {26, 28}}),
                kRed);
    FillPolygon(painter,
                QPolygon({{10, 28}, {10, 25}, {13, 27}, {16, 23}, {19, 27}, {22, 25}, {22, 28}}),
                kYellow);
    // Two logs under the flames.
    FillRect(painter, 3, 28, 26, 3, kBlack);
    FillRect(painter, 4, 29, 11, 1, kMaroon);
    FillRect(painter, 17, 29, 11, 1, kMaroon);
    FillRect(painter, 4, 28, 11, 1, kOlive);
    FillRect(painter, 17, 28, 11, 1, kOlive);
}

void DrawPot(QPainter& painter) {
    // Handles, then the body with light from the left.
    FillRect(painter, 2, 9, 4, 3, kBlack);
    FillRect(painter, 26, 9, 4, 3, kBlack);
    FillRect(painter, 6, 7, 20, 12, kBlack);
    FillRect(painter, 7, 8, 18, 10, kSilver);
    FillRect(painter, 8, 9, 2, 8, kWhite);
    FillRect(painter, 21, 8, 4, 10, kGray);
    // The rim, seen a little from above, with the water inside.
    FillRect(painter, 4, 4, 24, 4, kBlack);
    FillRect(painter, 5, 5, 22, 2, kBlue);
    FillRect(painter, 7, 5, 8, 1, kAqua);
    FillRect(painter, 19, 6, 8, 1, kNavy);
}

}  // namespace

QImage DrawIcon() {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawFire(painter);
    DrawPot(painter);
    painter.end();
    return image;
}

}  // namespace icon

#include "tools/icon/IconDrawing.h"

#include <QPainter>
#include <QPolygon>
#include <initializer_list>
#include <vector>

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

// A filled rectangle, or a filled polygon given by its corners in order.
struct Shape {
    QRect rect;
    std::vector<QPoint> corners;  // empty for a rectangle
    QRgb colour;
};

Shape FilledRect(int x, int y, int width, int height, QRgb colour) {
    return {QRect(x, y, width, height), {}, colour};
}

Shape FilledPolygon(std::initializer_list<QPoint> corners, QRgb colour) {
    return {QRect(), corners, colour};
}

// In the order of painting: a later shape covers an earlier one.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        // The flames, then two logs under them.
        FilledPolygon({{6, 28},
                       {4, 23},
                       {8, 25},
                       {9, 20},
                       {12, 24},
                       {16, 20},
                       {20, 24},
                       {23, 20},
                       {24, 25},
                       {28, 23},
                       {26, 28}},
                      kRed),
        FilledPolygon({{10, 28}, {10, 25}, {13, 27}, {16, 23}, {19, 27}, {22, 25}, {22, 28}},
                      kYellow),
        FilledRect(3, 28, 26, 3, kBlack),
        FilledRect(4, 29, 11, 1, kMaroon),
        FilledRect(17, 29, 11, 1, kMaroon),
        FilledRect(4, 28, 11, 1, kOlive),
        FilledRect(17, 28, 11, 1, kOlive),
        // The pot's handles, then its body with light from the left.
        FilledRect(2, 9, 4, 3, kBlack),
        FilledRect(26, 9, 4, 3, kBlack),
        FilledRect(6, 7, 20, 12, kBlack),
        FilledRect(7, 8, 18, 10, kSilver),
        FilledRect(8, 9, 2, 8, kWhite),
        FilledRect(21, 8, 4, 10, kGray),
        // The rim, seen a little from above, with the water inside.
        FilledRect(4, 4, 24, 4, kBlack),
        FilledRect(5, 5, 22, 2, kBlue),
        FilledRect(7, 5, 8, 1, kAqua),
        FilledRect(19, 6, 8, 1, kNavy),
    };
    return shapes;
}

QImage Paint() {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : Shapes()) {
        const QColor colour = QColor::fromRgba(shape.colour);
        if (shape.corners.empty()) {
            painter.fillRect(shape.rect, colour);
        } else {
            painter.setBrush(colour);
            painter.drawPolygon(
                QPolygon(QList<QPoint>(shape.corners.begin(), shape.corners.end())));
        }
    }
    painter.end();
    return image;
}

}  // namespace

QImage DrawIcon() { return Paint(); }

}  // namespace icon

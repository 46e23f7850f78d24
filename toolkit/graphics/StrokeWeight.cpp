#include "toolkit/graphics/StrokeWeight.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <cmath>

namespace toolkit {

namespace {

// Letters made of stems and bowls, in both alphabets of the window's texts.
const QString kSampleLetters = QStringLiteral("HIlnoНИнио");
// A real bold face covers half as much again; a face whose strokes are the
// regular ones covers the same, give or take a few redrawn letters.
constexpr double kHeavierRatio = 1.15;

// The area inside a closed polygon, by the shoelace formula: positive for one
// direction of travel, negative for the other.
double SignedArea(const QPolygonF& polygon) {
    double twice = 0;
    for (qsizetype i = 0, n = polygon.size(); i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// The area that the sample letters' outlines enclose, in square pixels at the
// face's size. Outer contours run one way and the counters of letters the
// other, so the signed areas of all contours add up to the ink.
double InkArea(const QRawFont& face) {
    double area = 0;
    for (const quint32 glyph : face.glyphIndexesForString(kSampleLetters)) {
        if (glyph == 0) continue;  // a letter the face lacks
        double letter = 0;
        for (const QPolygonF& contour : face.pathForGlyph(glyph).toSubpathPolygons()) {
            letter += SignedArea(contour);
        }
        area += std::abs(letter);
    }
    return area;
}

}  // namespace

bool HasHeavierStrokes(const QRawFont& face, const QRawFont& regular) {
    return InkArea(face) > kHeavierRatio * InkArea(regular);
}

}  // namespace toolkit

#include "toolkit/StrokeWeight.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace toolkit {

namespace {

// Letters made of stems and bowls, in both alphabets of the window's texts.
const QString kSampleLetters = QStringLiteral("HIlnoНИнио");
// Large enough that a stroke's width is many pixels, so area is weight.
constexpr qreal kSamplePixels = 64;
// A real bold face covers half as much again; a face whose strokes are the
// regular ones covers the same, give or take a few redrawn letters.
constexpr double kHeavierRatio = 1.15;

// The area the sample letters cover, in pixels, by rendering their outlines.
double InkArea(QRawFont face) {
    face.setPixelSize(kSamplePixels);
    const QList<quint32> glyphs = face.glyphIndexesForString(kSampleLetters);
    const int cell = static_cast<int>(kSamplePixels * 2);
    QImage canvas(cell * static_cast<int>(glyphs.size()), cell, QImage::Format_Alpha8);
    canvas.fill(0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i] == 0) continue;  // a letter the face lacks
        QPainterPath path = face.pathForGlyph(glyphs[i]);
        path.translate(i * cell + kSamplePixels / 2, kSamplePixels * 1.5);
        painter.fillPath(path, Qt::black);
    }
    painter.end();
    double area = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* row = canvas.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x) area += row[x];
    }
    return area / 255;
}

}  // namespace

bool HasHeavierStrokes(const QRawFont& face, const QRawFont& regular) {
    return InkArea(face) > kHeavierRatio * InkArea(regular);
}

}  // namespace toolkit

#include "toolkit/graphics/FontMetrics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <cmath>

#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/SystemFonts.h"

namespace toolkit {

namespace {

struct WinMetrics {
    int ascent;
    int descent;
};

// Offsets of usWinAscent and usWinDescent in the OS/2 table.
constexpr int kWinAscentOffset = 74;
constexpr int kWinDescentOffset = 76;

WinMetrics Measure(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= kWinDescentOffset + 2 && raw.unitsPerEm() > 0) {
        const double scale = raw.pixelSize() / raw.unitsPerEm();
        return {static_cast<int>(std::lround(ReadU16(os2, kWinAscentOffset) * scale)),
                static_cast<int>(std::lround(ReadU16(os2, kWinDescentOffset) * scale))};
    }
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent()};
}

}  // namespace

int LineHeight(const QFont& font) {
    const WinMetrics m = Measure(font);
    return m.ascent + m.descent;
}

int LineAscent(const QFont& font) { return Measure(font).ascent; }

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

void RegisterTahoma() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const QString& file : TahomaFiles()) QFontDatabase::addApplicationFont(file);
}

}  // namespace toolkit

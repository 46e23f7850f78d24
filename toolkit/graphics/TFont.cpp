#include "toolkit/graphics/TFont.h"

#include <cmath>

#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/WholePixelFont.h"

namespace toolkit {

QFont TFont::ToQFont() const {
    QFont font(name);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: find the em size whose line is that high.
        QFont probe = font;
        probe.setPixelSize(100);
        const int line = LineHeight(probe);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * 100.0 / line))));
    }
    return WholePixelFont(font);
}

}  // namespace toolkit

// A font as window descriptions state it: face, height, style, colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace toolkit {

struct TFont {
    QString name = QStringLiteral("Tahoma");
    // Negative: character height in pixels (em, no internal leading);
    // positive: cell height (one line of the font).
    int height = -11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
    int charset = 1;  // DEFAULT_CHARSET: the glyph set is the system's choice

    // The font that the window measures and draws this one's texts with.
    QFont ToQFont() const;
    bool operator==(const TFont&) const = default;
};

}  // namespace toolkit

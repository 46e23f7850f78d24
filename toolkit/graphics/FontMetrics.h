// Text measures as the window layout was made with: Windows line heights.
#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// One line of the font: the face's usWinAscent and usWinDescent (OS/2 table)
// each scaled to the pixel size and rounded, then added. Tahoma: 19 at 16 px,
// 24 at 20 px (Qt's own height for it is 16 and 21). Faces without that table
// fall back to Qt's ascent and descent.
int LineHeight(const QFont& font);
// The ascent part of LineHeight: where the base line of a text lies.
int LineAscent(const QFont& font);
// Width of the text on one line.
int TextWidth(const QFont& font, const QString& text);

// Makes "Tahoma" findable from the system's files of it when Qt's font
// database does not list the family.
void RegisterTahoma();

}  // namespace toolkit

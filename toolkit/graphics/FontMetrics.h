// Text measures as the window layout was made with: Windows line heights.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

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

// A face that RegisterTahoma registered from its file.
struct FaceFile {
    QString path;
    QString family;
    QString style;
};
// The registered face that Qt matches for `request` (the same family, weight
// and slant, and no style asked for by name), so that it can be read from its
// file; none for any other request.
std::optional<FaceFile> RegisteredFaceFile(const QFont& request);

}  // namespace toolkit

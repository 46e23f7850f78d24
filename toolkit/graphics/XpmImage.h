// The program's icon is an XPM. Read here rather than by Qt's image reader,
// which first looks through every image plug-in on the system and parses the
// header with the C library's scanf: pages of both would be brought in at
// every start for 32 by 32 pixels.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace toolkit {

// The picture of an XPM text (the C array form, as XPM files are written):
// a colour may be "#RRGGBB" or "None" (transparent). A null image when the
// text is no such picture.
QImage ReadXpm(QByteArrayView text);

}  // namespace toolkit

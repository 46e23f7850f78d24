// The window's MAINICON as an XPM image: text that Qt reads with its own
// built-in reader, so that the program decodes its icon at start without
// loading libpng's and zlib's pages for 32 by 32 pixels.
#pragma once

#include <QImage>

#include <string>

namespace icon {

// `indices` is a Format_Indexed8 image whose colour table has at most 16
// entries, each one character of the XPM; entries with alpha below 255 are
// transparent ("None"). The same image always gives the same text; an
// image of another kind gives none.
std::string IndexedXpm(const QImage& indices);

}  // namespace icon

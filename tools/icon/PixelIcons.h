// The menus' icon below 48 pixels: the subject of the large icon redrawn
// pixel by pixel for 16, 22 and 32 pixels, so that every edge is sharp; the
// 24-pixel icon is the 22-pixel one with a pixel of margin round it, as the
// hicolor sizes are usually made.
#pragma once

#include <QImage>

namespace icon {

// `size` is 16, 22, 24 or 32 (any other size gives the 32-pixel drawing); a
// transparent ground.
QImage DrawPixelIcon(int size);

}  // namespace icon

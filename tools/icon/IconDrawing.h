// The window's icon: a pot of water over a fire, the exercise's subject, in
// the colours of the icon palette, as a list of filled rectangles and polygons
// on a grid of kIconSize pixels. The menus' icons are drawn for their sizes
// elsewhere (IconScene.h, PixelIcons.h).
#pragma once

#include <QImage>

namespace icon {

inline constexpr int kIconSize = 32;

// The window's MAINICON: a kIconSize square on a transparent ground, drawn
// without antialiasing and without text, so every pixel is a palette colour
// and the result does not depend on the fonts of the machine.
QImage DrawIcon();

}  // namespace icon

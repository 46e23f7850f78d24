// The picture of the application icon: a pot of water over a fire, the
// exercise's subject, drawn in the colours of the icon palette. It is one
// list of filled rectangles and polygons on a grid of kIconSize units, drawn
// in three ways from the same list.
#pragma once

#include <QImage>

#include <string>

namespace icon {

inline constexpr int kIconSize = 32;

// The window's MAINICON: a kIconSize square on a transparent ground, drawn
// without antialiasing and without text, so every pixel is a palette colour
// and the result does not depend on the fonts of the machine.
QImage DrawIcon();

// The menus' icon at `size` pixels square: the same shapes scaled, with
// antialiased edges, on a transparent ground.
QImage DrawIconAt(int size);

// The same shapes as a scalable SVG document of kIconSize units.
std::string IconSvg();

}  // namespace icon

// The menus' icon from 48 pixels up and the scalable one: the illustration's
// subject, a black pot of stew hanging by its wire handle from a pole laid
// across two forked branches, over a fire of split logs, with steam and grass.
// Drawn with vectors on a square of kSceneUnits units, shaded with gradients
// and antialiased. The smaller the icon, the fewer the details, and lines
// never thinner than a pixel; the SVG is the 256-pixel drawing.
#pragma once

#include <QImage>

#include <string>

namespace icon {

inline constexpr int kSceneUnits = 256;

// `size` pixels square, on a transparent ground.
QImage DrawScene(int size);

// The drawing of DrawScene(kSceneUnits) as an SVG document.
std::string SceneSvg();

}  // namespace icon

// The picture of the application icon: a pot of water over a fire, the
// exercise's subject, drawn in the colours of the icon palette.
#pragma once

#include <QImage>

namespace icon {

inline constexpr int kIconSize = 32;

// A kIconSize square on a transparent ground. Drawn without antialiasing and
// without text, so every pixel is a palette colour and the result does not
// depend on the fonts of the machine.
QImage DrawIcon();

}  // namespace icon

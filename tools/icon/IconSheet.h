// The documentation's picture of the icons side by side at their true sizes,
// on a light and on a dark ground as desktops show them, each with its size in
// pixels under it. The figures are drawn from a built-in pixel font, so the
// picture does not depend on the fonts of the machine.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace icon {

struct SheetIcon {
    QImage picture;
    std::string label;  // digits and blanks
};

QImage DrawSheet(const std::vector<SheetIcon>& icons);

}  // namespace icon

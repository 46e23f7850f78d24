// The application's icon: MAINICON, 32 by 32 pixels in 16 colours, with the
// drawings made for the other sizes that title bars, task bars and lists of
// windows ask for (16, 24 and 48 pixels), so that none of them shows a copy
// shrunk or stretched from another size.
#pragma once

#include <QIcon>

namespace toolkit {

// Empty in a program built without the icon.
QIcon ApplicationIcon();

}  // namespace toolkit

// The program's name for the desktop: its menu entry's id, so that the
// window's Wayland app id and its X11 class (WM_CLASS) lead the desktop to the
// entry, its name and its icon, however the program was started. Qt would
// otherwise take both from the command it was started by.
#pragma once

namespace app {

// Before the application object, so that every window carries the name.
void UseDesktopName();

}  // namespace app

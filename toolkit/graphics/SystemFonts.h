// Where the system keeps the window's face when Qt's font database does not
// list it.
#pragma once

#include <QStringList>

namespace toolkit {

// Tahoma's regular and bold files, none when no folder holds both. Linux:
// the program's own folder first (the portable program ships the pair
// there), then Debian's fonts-wine, which installs them outside
// fontconfig's path. Windows: the system's fonts folder (FOLDERID_Fonts),
// where Windows keeps its own Tahoma.
QStringList TahomaFiles();

}  // namespace toolkit

/*
 * Joins the shell's fonts folder with two file names, or returns an empty list on failure.
 */
#include <shlobj.h>
#include <windows.h>

#include "toolkit/graphics/SystemFonts.h"

namespace toolkit {

QStringList TahomaFiles() {
    PWSTR folder = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder))) return {};
    const QString fonts = QString::fromWCharArray(folder);
    // Freed only after fonts has its own copy.
    CoTaskMemFree(folder);
    return {fonts + QStringLiteral("\\tahoma.ttf"), fonts + QStringLiteral("\\tahomabd.ttf")};
}

}  // namespace toolkit

#include "app/DesktopName.h"

#include <QGuiApplication>
#include <QString>

#include "app/ProgramInfo.h"

namespace app {

void UseDesktopName() {
    const QString id = QString::fromLatin1(kDesktopId);
    // The Wayland app id.
    QGuiApplication::setDesktopFileName(id);
    // The class half of WM_CLASS. The title of the error boxes does not come
    // from it but from the program file's name, so they stay "Project1".
    QCoreApplication::setApplicationName(id);
}

}  // namespace app

#include <windows.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <string>

#include "toolkit/application/MessageBoxes.h"

namespace toolkit {

// Windows draws, words and voices its own boxes, and copies them on Ctrl+C.
// Their loop dispatches the program's messages meanwhile, so the windows go
// on painting while the owner takes no input.

void ShowErrorBox(const QString& caption, const QString& text) {
    // Owned by the active window, which takes no input meanwhile. A window of
    // another platform than the system's (the tests' offscreen one) has no
    // system window: the box is then modal for the task, every window of it.
    const QWidget* active = QApplication::activeWindow();
    const bool native = QGuiApplication::platformName() == QLatin1String("windows");
    const HWND owner = active && native ? reinterpret_cast<HWND>(active->winId()) : nullptr;
    MessageBoxW(owner, text.toStdWString().c_str(), caption.toStdWString().c_str(),
                MB_OK | MB_ICONERROR | (owner ? 0 : MB_TASKMODAL));
}

void ShowStartupFailureBox(const QString& text) {
    MessageBoxW(nullptr, text.toStdWString().c_str(), L"Application Error",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace toolkit

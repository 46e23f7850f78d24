#include <windows.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "toolkit/application/MessageBoxes.h"

namespace toolkit {

// Windows draws, words and voices its own boxes, and copies them on Ctrl+C.
// Their loop dispatches the program's messages meanwhile, so the windows go
// on painting while the owner takes no input.

void ShowErrorBox(const QString& caption, const QString& text) {
    const QWidget* active = QApplication::activeWindow();
    const HWND owner = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
    MessageBoxW(owner, text.toStdWString().c_str(), caption.toStdWString().c_str(),
                MB_OK | MB_ICONERROR);
}

void ShowStartupFailureBox(const QString& text) {
    MessageBoxW(nullptr, text.toStdWString().c_str(), L"Application Error",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace toolkit

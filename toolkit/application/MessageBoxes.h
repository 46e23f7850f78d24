// The program's two message boxes, drawn by the system the program runs on:
// one OK button and the stop icon. Ctrl+C in a box copies its caption, text
// and button as text, as the boxes of Windows do.
#pragma once

#include <QString>

namespace toolkit {

// The error display: owned by the application window where the system has
// one (Windows), else by the active window, if any; modal for the whole
// program; returns once it is closed.
void ShowErrorBox(const QString& caption, const QString& text);

// The start-up failure report: captioned "Application Error", without owner,
// modal for the program's task; returns once it is closed.
void ShowStartupFailureBox(const QString& text);

}  // namespace toolkit

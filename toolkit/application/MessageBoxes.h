// The program's two message boxes, drawn by the system the program runs on:
// one OK button and the stop icon. Ctrl+C in a box copies its caption, text
// and button as text, as the boxes of Windows do.
#pragma once

#include <QString>
#include <string>

namespace toolkit {

// The error display: owned by the application window where the system has
// one (Windows), else by the active window, if any; modal for the whole
// program; returns once it is closed.
void ShowErrorBox(const QString& caption, const QString& text);

// The start-up failure report: captioned "Application Error", without owner,
// modal for the program's task; returns once it is closed.
void ShowStartupFailureBox(const QString& text);

// The same box where Qt cannot show one: before its application exists,
// with memory exhausted, or without the threads that it starts for its
// windows. Windows' box is the system's, which needs none of that; false
// where the system could not make it. On Linux the box is Qt's, which
// would wait on those threads or fail: always false there.
bool ShowStartupFailureBoxWithoutQt(const std::string& text) noexcept;

}  // namespace toolkit

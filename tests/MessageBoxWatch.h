// Answers the message boxes that appear while some code runs, as a user
// pressing OK would, and tells what they showed: Qt's boxes on Linux, the
// system's own on Windows.
#pragma once

#include <QString>
#include <functional>

// The icon a box showed, whichever kind of box it was.
enum class BoxIcon { None, Information, Warning, Critical, Question };

struct Shown {
    int boxes = 0;
    QString caption, text;
    BoxIcon icon = BoxIcon::None;
    qsizetype buttons = 0;
    // The program's other windows take no input while the box is open.
    bool applicationModal = false;
};

Shown WhileRunning(const std::function<void()>& action);

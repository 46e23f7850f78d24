// Answers the message boxes that appear while some code runs, as a user
// pressing OK would, and tells what they showed: Qt's boxes on Linux, the
// system's own on Windows.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

struct Shown {
    int boxes = 0;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // The program's other windows take no input while the box is open.
    bool applicationModal = false;
};

Shown WhileRunning(const std::function<void()>& action);

/*
 * Runs the action with a 5 ms timer beside it; the event loop of an open box fires the timer,
 * whose handler records the box and clicks OK, so that the action can go on.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "tests/MessageBoxWatch.h"

Shown WhileRunning(const std::function<void()>& action) {
    Shown shown;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Several boxes in turn add up here, while the other fields keep the last one's values.
        ++shown.boxes;
        shown.caption = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.buttons = box->buttons().size();
        shown.applicationModal = box->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start();
    action();
    answer.stop();
    return shown;
}

/*
 * Runs an action under a 5 ms timer that records and answers the Qt message box open at each tick.
 * The action blocks in the box's own event loop, and that loop is what fires the timer; the click
 * ends it, so the action goes on.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/MessageBoxWatch.h"

namespace {

BoxIcon IconOf(const QMessageBox& box) {
    switch (box.icon()) {
        case QMessageBox::Information:
            return BoxIcon::Information;
        case QMessageBox::Warning:
            return BoxIcon::Warning;
        case QMessageBox::Critical:
            return BoxIcon::Critical;
        case QMessageBox::Question:
            return BoxIcon::Question;
        case QMessageBox::NoIcon:
            break;
    }
    return BoxIcon::None;
}

}  // namespace

Shown WhileRunning(const std::function<void()>& action) {
    Shown shown;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // After several boxes the count covers them all, while the other fields describe the last
        // one.
        ++shown.boxes;
        shown.caption = box->windowTitle();
        shown.text = box->text();
        shown.icon = IconOf(*box);
        shown.buttons = box->buttons().size();
        shown.applicationModal = box->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start();
    action();
    answer.stop();
    return shown;
}

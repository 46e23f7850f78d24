/*
 * Both boxes are the same message box class, built on the stack and run in its own event loop
 * until the user closes it. They differ in caption, owner and modality.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>

#include "toolkit/application/MessageBoxes.h"

namespace toolkit {

namespace {

class Box : public QMessageBox {
  public:
    Box(const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QString button = this->button(QMessageBox::Ok)->text();
        // The label may carry an ampersand that marks its shortcut key, so "&OK" is copied as
        // "OK".
        button.remove(QLatin1Char('&'));
        QApplication::clipboard()->setText(rule + windowTitle() + QLatin1Char('\n') + rule +
                                           text() + QLatin1Char('\n') + rule + button +
                                           QLatin1Char('\n') + rule);
    }
};

}  // namespace

void ShowErrorBox(const QString& caption, const QString& text) {
    // Without an active window the owner is null; application modality still blocks the program's
    // other windows.
    Box box(caption, text, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowStartupFailureBox(const QString& text) {
    Box box(QStringLiteral("Application Error"), text, nullptr);
    box.exec();
}

bool ShowStartupFailureBoxWithoutQt(const std::string&) noexcept { return false; }

}  // namespace toolkit

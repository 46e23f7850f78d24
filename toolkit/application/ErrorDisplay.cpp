#include "toolkit/application/ErrorDisplay.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <cstdio>

#include "rtl/Exceptions.h"
#include "toolkit/application/MessageBoxes.h"
#include "toolkit/application/TApplication.h"

namespace toolkit {

std::string ErrorDisplayText(std::string_view message) {
    std::string text(message);
    // In UTF-8 every byte of a character beyond ASCII is above 0x7F, so the last
    // byte decides as the character itself would.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E) text += '.';
    return text;
}

namespace {

// Characters kept from each end of a message too long for any screen.
constexpr qsizetype kShownEnds = 500;

// A message that names a field's text can be megabytes long (a paste comes
// back in it), which the box would take seconds to lay out and no screen
// could show. Its middle is left out, so that the box opens at once and
// shows how the message begins and ends.
QString Shown(const QString& text) {
    if (text.size() <= 2 * kShownEnds + 1) return text;
    qsizetype head = kShownEnds;
    qsizetype tail = text.size() - kShownEnds;
    if (text.at(head - 1).isHighSurrogate()) --head;  // keep pairs whole
    if (text.at(tail).isLowSurrogate()) ++tail;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

}  // namespace

void ShowErrorDisplay(const std::string& message, const std::string& caption) {
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focused = QApplication::focusWidget();
    ShowErrorBox(QString::fromStdString(caption),
                 Shown(QString::fromStdString(ErrorDisplayText(message))));
    if (active) active->activateWindow();
    if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

std::string Caption() {
    const TApplication* application = TApplication::Instance();
    return application ? application->Title() : std::string();
}

}  // namespace

void ShowFailure(const std::exception& failure) noexcept {
    if (dynamic_cast<const rtl::EAbort*>(&failure)) return;
    try {
        QCoreApplication* qt = QCoreApplication::instance();
        if (qt && QThread::currentThread() == qt->thread()) {
            ShowErrorDisplay(failure.what(), Caption());
            return;
        }
        if (qt) {
            // Qt delivers events of other threads through the application
            // too; a box belongs to the GUI thread, so the message goes there.
            QMetaObject::invokeMethod(
                qt,
                [message = std::string(failure.what())] { ShowErrorDisplay(message, Caption()); },
                Qt::QueuedConnection);
            return;
        }
    } catch (...) {
        // Memory may have run out: the message takes the way that needs none.
    }
    std::fputs(failure.what(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace toolkit

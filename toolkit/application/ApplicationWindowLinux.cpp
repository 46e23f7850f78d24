#include <qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include "toolkit/application/ApplicationWindow.h"

// After Qt's headers: Xlib's macros (None, Bool, Status...) would clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace toolkit {

namespace {

// WM_ICON_NAME, which Qt leaves unset: the older window lists and a
// minimised window's icon read it. Qt sets _NET_WM_ICON_NAME itself.
void SetIconName(const QWidget& window, const QString& name) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !window.internalWinId()) return;  // no X11: no icon name
    Display* display = x11->display();
    QByteArray text = name.toUtf8();
    char* list[] = {text.data()};
    XTextProperty property{};
    // Latin-1 as a STRING, anything else as COMPOUND_TEXT, as the window
    // manager protocol has it.
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) < Success) {
        return;
    }
    XSetWMIconName(display, window.internalWinId(), &property);
    XFree(property.value);
    XFlush(display);
}

}  // namespace

struct ApplicationWindow::Native : QObject {
    explicit Native(const QString& title) : title(title) {}

    // The X window is made when the form is first shown, and again should
    // Qt make it anew: each one is given the name before it is mapped.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange) {
            SetIconName(*static_cast<QWidget*>(watched), title);
        }
        return false;
    }

    QString title;
};

ApplicationWindow::ApplicationWindow(const QString& title, const QIcon&)
    : native_(std::make_unique<Native>(title)) {}

ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::AdoptMainWindow(QWidget& window) {
    window.setWindowIconText(native_->title);
    window.installEventFilter(native_.get());
    SetIconName(window, native_->title);
}

WId ApplicationWindow::Handle() const { return 0; }

}  // namespace toolkit

// The application's own window, which holds what the program shows of itself
// as a whole: the application title and icon in the system's lists of
// windows, apart from the main window, whose title bar shows its caption.
//
// Windows: a real top-level window that the user never sees (no size, and
// off every screen), titled with the application title and carrying the
// icon. It owns the task-bar button and the main window, which then gets no
// button of its own, and the error display's box. Minimising the main window
// minimises the program to the button and hides the main window; restoring
// from the button brings it back with the focus where it was; Close on the
// button closes the main window as its close button does.
//
// Linux: no window of its own, so that window lists and screen readers meet
// the one window as before; the main window's icon name, which window lists
// and a minimised window show, is the application title.
#pragma once

#include <qwindowdefs.h>
#include <QIcon>
#include <QString>
#include <memory>

class QWidget;

namespace toolkit {

class ApplicationWindow {
  public:
    ApplicationWindow(const QString& title, const QIcon& icon);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    // Before the main window is first shown.
    void AdoptMainWindow(QWidget& window);

    // The system's window that owns the program's message boxes; 0 where
    // there is none.
    WId Handle() const;

  private:
    struct Native;  // the system's own means
    std::unique_ptr<Native> native_;
};

}  // namespace toolkit

/*
 * Joins Qt's push button to the form's description and handlers. Mouse, Space and plain Enter all
 * end in Qt's clicked signal, whose single connection calls OnClick. The key handler takes
 * unmodified Enter and arrows for itself and leaves other keys to Qt.
 */
#include "toolkit/controls/TButton.h"

#include <QKeyEvent>

#include "toolkit/controls/Announcement.h"
#include "toolkit/controls/Guard.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/description/PropertyValues.h"

namespace toolkit {

TButton::TButton(TForm& form) : TWinControl<QPushButton>(form) {
    // Not a default button: Enter acts only on the button with the focus.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // What one click writes for screen readers to hear goes out when it ends,
    // or fails, before the failure is shown.
    QObject::connect(this, &QAbstractButton::clicked, [this] {
        // Read at each click, so a handler bound after construction, as loading a description
        // does, takes effect.
        if (!OnClick) return;
        Guard([this] {
            const AnnouncementGroup together;
            OnClick(this);
        });
    });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    Guard([&] {
        // Keypad Enter and keypad arrows carry KeypadModifier; with it masked they count as
        // unmodified, while Shift+Enter still goes on to Qt.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (modifiers == Qt::NoModifier) {
                    event->accept();
                    // Emits clicked, so a failing handler is caught by the guard in that
                    // connection and not by the one around this code.
                    click();
                    return;
                }
                break;
            case Qt::Key_Right:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Up:
                if (modifiers == Qt::NoModifier) {
                    event->accept();
                    // Right and Down pass true and go to the next control in the tab order; Left
                    // and Up pass false and go back.
                    focusNextPrevChild(event->key() == Qt::Key_Right ||
                                       event->key() == Qt::Key_Down);
                    return;
                }
                break;
            default:
                break;
        }
        QPushButton::keyPressEvent(event);
    });
}

const PublishedClass& TButton::Published() {
    // Built on the first call, which builds the base class's entry first, so the order in which
    // source files initialise does not matter.
    static const PublishedClass published(
        "TButton", &TWinControlBase::Published(),
        {
            Property<TButton>(
                "Caption", [](TButton& b, const DescriptionValue& v) { b.SetCaption(AsText(v)); }),
            Property<TButton>("OnClick",
                              [](TButton& b, const DescriptionValue& v) {
                                  b.OnClick = b.Form().FindHandler<TNotifyEvent>(AsIdentifier(v));
                              }),
            // No default or cancel buttons here.
            Property<TButton>("Default", [](TButton&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TButton>("Cancel", [](TButton&, const DescriptionValue& v) { OnlyFalse(v); }),
        },
        CreateControl<TButton>);
    return published;
}

}  // namespace toolkit

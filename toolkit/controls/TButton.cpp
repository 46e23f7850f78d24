#include "toolkit/controls/TButton.h"

#include <QKeyEvent>

#include "toolkit/controls/Guard.h"

namespace toolkit {

TButton::TButton(TForm& form) : TWinControl<QPushButton>(form) {
    // Not a default button: Enter acts only on the button with the focus.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QAbstractButton::clicked, [this] {
        if (OnClick) Guard([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    Guard([&] {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (modifiers == Qt::NoModifier) {
                    event->accept();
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

}  // namespace toolkit

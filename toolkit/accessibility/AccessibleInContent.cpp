/*
 * Takes window and parent from the form, which is held by reference and must outlive this
 * interface.
 */
#include "toolkit/accessibility/AccessibleInContent.h"

#include "toolkit/controls/TForm.h"

namespace toolkit {

AccessibleInContent::AccessibleInContent(QObject* object, const TForm& form)
    : QAccessibleObject(object), form_(form) {}

// Null until the form has a native window.
QWindow* AccessibleInContent::window() const { return form_.windowHandle(); }

QAccessibleInterface* AccessibleInContent::parent() const {
    return QAccessible::queryAccessibleInterface(form_.Client());
}

}  // namespace toolkit

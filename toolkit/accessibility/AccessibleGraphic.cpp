/*
 * Takes name, description and role from the painted control, and works out visibility and screen
 * position with the help of the form, since the control has no widget to ask.
 */
#include "toolkit/accessibility/AccessibleGraphic.h"

#include <QWidget>

#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGraphicControl.h"

namespace toolkit {

AccessibleGraphic::AccessibleGraphic(TGraphicControl& control)
    : AccessibleInContent(&control, control.Form()), control_(control) {}

QString AccessibleGraphic::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return control_.AccessibleName();
        case QAccessible::Description:
            return control_.AccessibleDescription();
        default:
            return {};
    }
}

QAccessible::Role AccessibleGraphic::role() const { return control_.AccessibleRole(); }

QAccessible::State AccessibleGraphic::state() const {
    QAccessible::State state;
    state.invisible = !control_.Visible() || !control_.Form().isVisible();
    return state;
}

QRect AccessibleGraphic::rect() const {
    const QRect bounds = control_.BoundsRect();
    // The bounds are relative to the form's client widget: a control at (10, 20) in a client at
    // (100, 200) is reported at (110, 220), its size unchanged.
    return QRect(control_.Form().Client()->mapToGlobal(bounds.topLeft()), bounds.size());
}

}  // namespace toolkit

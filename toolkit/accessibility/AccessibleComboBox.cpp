/*
 * Answers a screen reader from the live QComboBox on each call and keeps no copy of its state.
 * Text, state and children are read through List(); the value side selects by position, and the
 * action side opens or closes the popup. The view is child 0 and the line edit child 1, an order
 * that childCount, child and indexOfChild must share.
 */
#include "toolkit/accessibility/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "toolkit/controls/ListReading.h"

namespace toolkit {

AccessibleComboBox::AccessibleComboBox(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* AccessibleComboBox::List() const { return static_cast<QComboBox*>(widget()); }

void* AccessibleComboBox::interface_cast(QAccessible::InterfaceType t) {
    // The value interface is a second base at its own address, so the cast must come before the
    // pointer turns into void*.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleComboBox::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return ListName(widget()->accessibleName(), text(QAccessible::Value));
        case QAccessible::Value:
            return List()->isEditable() ? List()->lineEdit()->text() : List()->currentText();
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = List()->view()->isVisible();
    return state;
}

// The opened list, then, when text may be typed, the field.
int AccessibleComboBox::childCount() const { return List()->isEditable() ? 2 : 1; }

QAccessibleInterface* AccessibleComboBox::child(int index) const {
    if (index == 0) return QAccessible::queryAccessibleInterface(List()->view());
    if (index == 1 && List()->isEditable()) {
        return QAccessible::queryAccessibleInterface(List()->lineEdit());
    }
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->object() == List()->view()) return 0;
    // Without typing lineEdit() is null, and a child with no object would match it.
    if (List()->isEditable() && child->object() == List()->lineEdit()) return 1;
    return -1;
}

QVariant AccessibleComboBox::currentValue() const { return List()->currentIndex(); }

void AccessibleComboBox::setCurrentValue(const QVariant& value) {
    bool number = false;
    const int index = value.toInt(&number);
    // With 3 items, 0 to 2 are taken; 3, text that is no number, and -1, which would clear the
    // selection, change nothing.
    if (number && index >= 0 && index < List()->count()) List()->setCurrentIndex(index);
}

// 5 items give 4; an empty list gives 0, not -1, so the maximum stays at or above the minimum.
QVariant AccessibleComboBox::maximumValue() const { return qMax(0, List()->count() - 1); }

QStringList AccessibleComboBox::actionNames() const {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
}

QString AccessibleComboBox::localizedActionDescription(const QString& action) const {
    if (!actionNames().contains(action)) return {};
    return QComboBox::tr("Open the combo box selection popup");
}

void AccessibleComboBox::doAction(const QString& action) {
    if (!actionNames().contains(action)) return;
    // Both actions toggle: either one closes a list that is open.
    if (List()->view()->isVisible()) {
        List()->hidePopup();
    } else {
        List()->showPopup();
    }
}

}  // namespace toolkit

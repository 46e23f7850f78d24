// A list to choose from as a screen reader sees it. Qt on Linux names a list
// by its selected item and leaves its meaning to a label that points at it;
// the lists here lie in a sentence, with no such label, so their name is the
// accessible name they carry, with the selected item in it where the
// system's screen readers hear the item only there (ListReading.h), and the
// selected item is their value. The value's number is the item's position.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace toolkit {

class AccessibleComboBox : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleComboBox(QComboBox* list);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& action) const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    QComboBox* List() const;
};

}  // namespace toolkit

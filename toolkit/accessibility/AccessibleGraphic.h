// What a screen reader finds of a control that the form paints: its role,
// name and description, and its place on the screen, as a child of the
// form's content.
#pragma once

#include <QAccessibleObject>

namespace toolkit {

class TGraphicControl;

class AccessibleGraphic : public QAccessibleObject {
  public:
    explicit AccessibleGraphic(TGraphicControl& control);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

  private:
    TGraphicControl& control_;
};

}  // namespace toolkit

// What a screen reader finds of a control that the form paints: its role,
// name and description, and its place on the screen, as a child of the
// form's content.
#pragma once

#include "toolkit/accessibility/AccessibleInContent.h"

namespace toolkit {

class TGraphicControl;

class AccessibleGraphic : public AccessibleInContent {
  public:
    explicit AccessibleGraphic(TGraphicControl& control);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

  private:
    TGraphicControl& control_;
};

}  // namespace toolkit

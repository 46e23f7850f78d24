// A control without a window of its own: the form paints it, in creation
// order, below the controls that have windows. It is an object of its own
// only so that screen readers can find it (AccessibleGraphic).
#pragma once

#include <QAccessible>
#include <QObject>

#include "toolkit/controls/TControl.h"

class QPainter;

namespace toolkit {

class TGraphicControl : public QObject, public TControl {
  public:
    explicit TGraphicControl(TForm& form) : TControl(form) {}

    void SetName(std::string name) override;
    QRect BoundsRect() const override { return bounds_; }
    void SetBoundsRect(const QRect& bounds) override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override;

    // Paints into the form's content; the painter is clipped to BoundsRect().
    // May throw: the form hands the failure to the error display.
    virtual void Paint(QPainter& painter) = 0;

    virtual QAccessible::Role AccessibleRole() const = 0;
    virtual QString AccessibleName() const { return accessibleName_; }
    const QString& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleName(const QString& name) override { accessibleName_ = name; }
    void SetAccessibleDescription(const QString& description) override {
        accessibleDescription_ = description;
    }

  protected:
    // Asks the form to paint the control again.
    void Invalidate() const;

  private:
    QRect bounds_;
    bool visible_ = true;
    QString accessibleName_;
    QString accessibleDescription_;
};

}  // namespace toolkit

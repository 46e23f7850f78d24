// A control without a window of its own: the form paints it, in creation
// order, below the controls that have windows.
#pragma once

#include "toolkit/TControl.h"

class QPainter;

namespace toolkit {

class TGraphicControl : public TControl {
  public:
    using TControl::TControl;

    QRect BoundsRect() const override { return bounds_; }
    void SetBoundsRect(const QRect& bounds) override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override;

    // Paints into the form's content; the painter is clipped to BoundsRect().
    // May throw: the form hands the failure to the error display.
    virtual void Paint(QPainter& painter) = 0;

  protected:
    // Asks the form to paint the control again.
    void Invalidate() const;

  private:
    QRect bounds_;
    bool visible_ = true;
};

}  // namespace toolkit

/*
 * Keeps a windowless control's rectangle and visibility, and tells the form of each change.
 */
#include "toolkit/TGraphicControl.h"

#include "toolkit/TForm.h"

namespace toolkit {

void TGraphicControl::SetBoundsRect(const QRect& bounds) {
    if (bounds == bounds_) return;
    // Marks the old rectangle while bounds_ still holds it; the later call marks the new one.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
    Form().ControlMoved();
}

void TGraphicControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Invalidate();
    Form().ControlMoved();
}

void TGraphicControl::Invalidate() const { Form().InvalidateContent(bounds_); }

}  // namespace toolkit

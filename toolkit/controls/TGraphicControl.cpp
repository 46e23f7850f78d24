/*
 * Holds the name, bounds and visibility of a control the form paints, and tells the form when a
 * real change needs repainting.
 */
#include "toolkit/controls/TGraphicControl.h"

#include "toolkit/controls/TForm.h"

namespace toolkit {

void TGraphicControl::SetName(std::string name) {
    setObjectName(QString::fromStdString(name));
    TControl::SetName(std::move(name));
}

void TGraphicControl::SetBoundsRect(const QRect& bounds) {
    if (bounds == bounds_) return;
    // Repaints the old area too, or the control's former image would stay there.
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

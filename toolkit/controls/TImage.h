// A picture box without a window of its own: draws its picture unscaled at
// its top-left corner, cut off at its edges.
#pragma once

#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/graphics/TPicture.h"

namespace toolkit {

class TImage : public TGraphicControl {
  public:
    // The class that descriptions name, with its published properties.
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }

    explicit TImage(TForm& form);

    TPicture& Picture() { return picture_; }

    void Paint(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

  private:
    TPicture picture_;
};

}  // namespace toolkit

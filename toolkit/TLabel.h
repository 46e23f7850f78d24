// A one-line text that sizes itself to its caption (AutoSize) and fills its
// rectangle with its colour before drawing the text. Screen readers read the
// caption as its name and hear when it changes.
#pragma once

#include <QString>

#include "toolkit/TGraphicControl.h"

namespace toolkit {

class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TForm& form);

    const QString& Caption() const { return caption_; }
    // Re-sizes (growing or shrinking to the right) and repaints.
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void Paint(QPainter& painter) override;
    void Loaded() override { AdjustBounds(); }

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    // The stored name if there is one, else the caption as it is read:
    // blanks that only make room for other controls become one.
    QString AccessibleName() const override;

  protected:
    void FontChanged() override;
    void ColorChanged() override { Invalidate(); }

  private:
    void AdjustBounds();

    QString caption_;
    bool autoSize_ = true;
};

}  // namespace toolkit

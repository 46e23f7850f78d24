// A one-line text that sizes itself to its caption (AutoSize) and fills its
// rectangle with its colour before drawing the text.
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

  protected:
    void FontChanged() override;
    void ColorChanged() override { Invalidate(); }

  private:
    void AdjustBounds();

    QString caption_;
    bool autoSize_ = true;
};

}  // namespace toolkit

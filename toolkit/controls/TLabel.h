// A one-line text that sizes itself to its caption (AutoSize) and fills its
// rectangle with its colour before drawing the text. Screen readers read the
// caption as its name, and hear every caption written while the window runs.
#pragma once

#include <QString>

#include "toolkit/controls/TGraphicControl.h"

namespace toolkit {

class Announcement;

class TLabel : public TGraphicControl {
  public:
    // The class that descriptions name, with its published properties.
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }

    explicit TLabel(TForm& form);

    const QString& Caption() const { return caption_; }
    // Re-sizes (growing or shrinking to the right) and repaints. Once the
    // window is built, screen readers speak it, also when it stays the same.
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void Paint(QPainter& painter) override;
    void Loaded() override { AdjustBounds(); }

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    // The stored name if there is one, else the caption as it is read: the
    // controls that lie over it in their places, blanks become one.
    QString AccessibleName() const override;
    // What screen readers last heard of the caption; none before that.
    const Announcement* Announced() const { return announcement_; }

  protected:
    void FontChanged() override;
    void ColorChanged() override { Invalidate(); }

  private:
    void AdjustBounds();

    QString caption_;
    bool autoSize_ = true;
    Announcement* announcement_ = nullptr;  // a child object, made when first needed
};

}  // namespace toolkit

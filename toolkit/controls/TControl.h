// What every control of a form shares: a name, a place, a font that may
// follow the form's, a colour that may follow the form's, and the published
// properties that set them from a description.
#pragma once

#include <QRect>
#include <QString>
#include <string>

#include "toolkit/description/Published.h"
#include "toolkit/graphics/TColor.h"
#include "toolkit/graphics/TFont.h"

namespace toolkit {

class TForm;

class TControl : public TPersistent {
  public:
    // Left, Top, Width, Height, Visible, Font.*, ParentFont, Color,
    // ParentColor, AccessibleName, AccessibleDescription, and the settings
    // that only their defaults may have here.
    static const PublishedClass& Published();

    explicit TControl(TForm& form);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TForm& Form() const { return form_; }
    const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Left, top, width and height in the form's content.
    virtual QRect BoundsRect() const = 0;
    virtual void SetBoundsRect(const QRect& bounds) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;

    const TFont& Font() const { return font_; }
    // An own font: the control stops following the form's.
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const { return color_; }
    // An own colour: the control stops following the form's.
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    // The colour the control paints with, its own or the form's.
    TColor EffectiveColor() const;

    // The form's font or colour changed.
    void FormFontChanged();
    void FormColorChanged();

    // Applies font and colour to what the control shows: once loading has ended.
    void Refresh();
    // Called once the whole description has been applied.
    virtual void Loaded() {}

    // What a screen reader says for the control, and what it adds on request.
    virtual void SetAccessibleName(const QString& name) = 0;
    virtual void SetAccessibleDescription(const QString& description) = 0;

  protected:
    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    // Sets the defaults of a class without turning off the following of the form.
    void InitColor(TColor color, bool parentColor) {
        color_ = color;
        parentColor_ = parentColor;
    }

  private:
    TForm& form_;
    std::string name_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
};

}  // namespace toolkit

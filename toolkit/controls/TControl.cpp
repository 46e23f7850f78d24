#include "toolkit/controls/TControl.h"

#include "toolkit/controls/TForm.h"

namespace toolkit {

TControl::TControl(TForm& form) : form_(form), font_(form.Font()) { form_.ControlCreated(this); }

void TControl::Refresh() {
    FontChanged();
    ColorChanged();
}

TControl::~TControl() { form_.ControlDestroyed(this); }

void TControl::SetFont(const TFont& font) {
    parentFont_ = false;
    if (font_ == font) return;
    font_ = font;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_) FormFontChanged();
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    parentColor_ = parentColor;
    ColorChanged();
}

TColor TControl::EffectiveColor() const { return parentColor_ ? form_.Color() : color_; }

void TControl::FormFontChanged() {
    if (!parentFont_) return;
    font_ = form_.Font();
    FontChanged();
}

void TControl::FormColorChanged() {
    if (parentColor_) ColorChanged();
}

}  // namespace toolkit

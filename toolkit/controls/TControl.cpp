/*
 * Keeps a control's font and colour, each either its own or the form's, and maps description
 * properties onto the setters. A control registers with its form on construction and leaves it on
 * destruction; in between, the form reports its font and colour changes to it. Setters update the
 * stored state first and then call the FontChanged or ColorChanged hook, where derived classes
 * apply it.
 */
#include "toolkit/controls/TControl.h"

#include "toolkit/controls/StandardValues.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/description/PropertyValues.h"

namespace toolkit {

namespace {

std::vector<PublishedProperty> ControlProperties() {
    std::vector<PublishedProperty> properties = {
        Property<TControl>("Visible",
                           [](TControl& c, const DescriptionValue& v) { c.SetVisible(AsBool(v)); }),
        Property<TControl>(
            "ParentFont",
            [](TControl& c, const DescriptionValue& v) { c.SetParentFont(AsBool(v)); }),
        Property<TControl>("Color",
                           [](TControl& c, const DescriptionValue& v) { c.SetColor(AsColor(v)); }),
        Property<TControl>(
            "ParentColor",
            [](TControl& c, const DescriptionValue& v) { c.SetParentColor(AsBool(v)); }),
        Property<TControl>(
            "AccessibleName",
            [](TControl& c, const DescriptionValue& v) { c.SetAccessibleName(AsText(v)); }),
        Property<TControl>(
            "AccessibleDescription",
            [](TControl& c, const DescriptionValue& v) { c.SetAccessibleDescription(AsText(v)); }),
        // Read and kept to their defaults' effect: left-to-right, no hints,
        // anchored at the top left.
        Property<TControl>("BiDiMode",
                           [](TControl&, const DescriptionValue& v) {
                               // The result is dropped; the call is there so that a malformed
                               // value still raises ReadFailure.
                               AsEnum(v, {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                          "bdRightToLeftReadingOnly"});
                           }),
        Property<TControl>("ParentBiDiMode",
                           [](TControl&, const DescriptionValue& v) { AsBool(v); }),
        Property<TControl>("ShowHint", [](TControl&, const DescriptionValue& v) { AsBool(v); }),
        Property<TControl>("ParentShowHint",
                           [](TControl&, const DescriptionValue& v) { AsBool(v); }),
        Property<TControl>("Anchors",
                           [](TControl&, const DescriptionValue& v) {
                               CheckSet(v, {"akLeft", "akTop", "akRight", "akBottom"});
                           }),
        Property<TControl>("Hint", [](TControl&, const DescriptionValue& v) { AsText(v); }),
        Property<TControl>("Tag", [](TControl&, const DescriptionValue& v) { AsInteger(v); }),
    };
    for (const BoundsProperty& edge : BoundsProperties()) {
        properties.push_back(Property<TControl>(
            std::string(edge.name), [read = edge.read](TControl& c, const DescriptionValue& v) {
                // A description gives one edge at a time, so the present rectangle is read,
                // changed and set back whole.
                QRect bounds = c.BoundsRect();
                read(bounds, v);
                c.SetBoundsRect(bounds);
            }));
    }
    // A font property ends the following of the form's font.
    for (const FontProperty& part : FontProperties()) {
        properties.push_back(Property<TControl>(
            std::string(part.name), [read = part.read](TControl& c, const DescriptionValue& v) {
                // While the control follows the form, the first font property starts from the
                // form's font. SetFont then ends the following, so a Font.Height after a Font.Name
                // builds on the control's own font and keeps that name.
                TFont font = c.ParentFont() ? c.Form().Font() : c.Font();
                read(font, v, c.Form().PixelsPerInch());
                c.SetFont(font);
            }));
    }
    return properties;
}

}  // namespace

const PublishedClass& TControl::Published() {
    static const PublishedClass published("TControl", nullptr, ControlProperties());
    return published;
}

// The derived part does not exist yet, so ControlCreated must not count on its overrides.
TControl::TControl(TForm& form) : form_(form), font_(form.Font()) { form_.ControlCreated(this); }

void TControl::Refresh() {
    FontChanged();
    ColorChanged();
}

// The derived part is already gone: the form may use the pointer only to erase it from its list,
// before it asks the remaining controls for their bounds.
TControl::~TControl() { form_.ControlDestroyed(this); }

void TControl::SetFont(const TFont& font) {
    // Cleared before the comparison, so a font equal to the form's still becomes the control's
    // own.
    parentFont_ = false;
    if (font_ == font) return;
    font_ = font;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    // Turning the following off keeps the last font taken from the form.
    if (parentFont_) FormFontChanged();
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    // Unlike the font, the own colour survives in color_ while the form's is followed, and returns
    // when this is set to false.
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

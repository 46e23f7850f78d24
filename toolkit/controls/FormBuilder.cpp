/*
 * Builds a form from a description kept as a resource: LoadForm fetches the text by class name,
 * has it parsed and hands the object tree to a Reader made for that one form. The Reader applies
 * the form's own properties, creates and fills the children in stored order, checks the published
 * fields, scales, and only then ends the loading state, arranges the tab order and shows the
 * window. Several properties are merely noted while reading and take effect in those later steps,
 * so the order inside Read matters. The value converters throw a PropertyFailure that knows no
 * place; Guarded turns it into a read error naming object and property.
 */
#include "toolkit/controls/FormBuilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>

#include "rtl/Exceptions.h"
#include "toolkit/controls/LabelReading.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/graphics/FontMetrics.h"

namespace toolkit {

namespace {

// A property that cannot be set; the reader adds the object and the property.
struct PropertyFailure {
    // The type does not derive from std::exception, so Guarded needs a separate catch for it.
    std::string reason;
};

const std::string kInvalidValue = "Invalid property value";

// Being noreturn, it lets the converters below end in a call to it without returning a value.
[[noreturn]] void Invalid() { throw PropertyFailure{kInvalidValue}; }

// Nothing is converted here: a number stored as text or as an identifier is refused.
std::int64_t AsInteger(const DescriptionValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    Invalid();
}

// The limit of a million either way makes the narrowing to int lossless and keeps sums such as
// left plus width, at most two million, far from overflow.
int AsInt(const DescriptionValue& value) {
    const std::int64_t number = AsInteger(value);
    if (number < -1000000 || number > 1000000) Invalid();
    return static_cast<int>(number);
}

// The reference points into the value, so it is good only as long as the description lives. Quoted
// text is not an identifier and is refused.
const std::string& AsIdentifier(const DescriptionValue& value) {
    if (const auto* identifier = std::get_if<DescriptionIdentifier>(&value))
        return identifier->name;
    Invalid();
}

// The spelling must match exactly: True is accepted, true is not.
bool AsBool(const DescriptionValue& value) {
    const std::string& name = AsIdentifier(value);
    if (name == "True") return true;
    if (name == "False") return false;
    Invalid();
}

// The stored bytes are taken as UTF-8.
QString AsText(const DescriptionValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    Invalid();
}

const std::vector<std::string>& AsSet(const DescriptionValue& value) {
    if (const auto* set = std::get_if<DescriptionSet>(&value)) return set->members;
    Invalid();
}

// An identifier out of a fixed list, answered by its position.
int AsEnum(const DescriptionValue& value, std::initializer_list<std::string_view> names) {
    // Callers rely on the order of the list they pass: with fpDefault, fpVariable, fpFixed the
    // identifier fpFixed gives 2. A name outside the list is an invalid value, not a default.
    const std::string& name = AsIdentifier(value);
    int position = 0;
    for (const std::string_view known : names) {
        if (known == name) return position;
        ++position;
    }
    Invalid();
}

// Checks membership only: an empty set passes, and order or repetition of members makes no
// difference.
void CheckSet(const DescriptionValue& value, std::initializer_list<std::string_view> names) {
    for (const std::string& member : AsSet(value)) {
        if (std::find(names.begin(), names.end(), member) == names.end()) Invalid();
    }
}

TColor AsColor(const DescriptionValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        // Both the signed and the unsigned spelling of 32 bits are allowed: -1 and 4294967295
        // become the same unsigned number before the cast to TColor.
        if (*number < INT32_MIN || *number > UINT32_MAX) Invalid();
        return static_cast<TColor>(static_cast<std::uint32_t>(*number));
    }
    // What is not a number must be an identifier; AsIdentifier throws for text, sets and the rest.
    if (const auto color = ColorFromIdentifier(AsIdentifier(value))) return *color;
    Invalid();
}

int AsCharset(const DescriptionValue& value) {
    // A number is taken as it is when it fits in a byte, even if the table below has no name for
    // it; an identifier must be in the table.
    if (std::holds_alternative<std::int64_t>(value)) {
        const int charset = AsInt(value);
        if (charset < 0 || charset > 255) Invalid();
        return charset;
    }
    static constexpr std::pair<std::string_view, int> kCharsets[] = {
        {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},   {"SYMBOL_CHARSET", 2},
        {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129}, {"GB2312_CHARSET", 134},
        {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},     {"GREEK_CHARSET", 161},
        {"TURKISH_CHARSET", 162},     {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},
        {"BALTIC_CHARSET", 186},      {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
        {"EASTEUROPE_CHARSET", 238},  {"MAC_CHARSET", 77},      {"JOHAB_CHARSET", 130},
        {"VIETNAMESE_CHARSET", 163},
    };
    const std::string& name = AsIdentifier(value);
    for (const auto& [known, charset] : kCharsets) {
        if (known == name) return charset;
    }
    Invalid();
}

// Font.Name, Font.Height, ... into `font`; false when `name` is no font property.
bool ReadFontProperty(TFont& font, std::string_view name, const DescriptionValue& value,
                      int pixelsPerInch) {
    // A false return means only that the name is unknown, which the caller reports. A known name
    // with a bad value throws instead, before the member of the font is assigned.
    if (name == "Font.Name") {
        font.name = AsText(value);
    } else if (name == "Font.Height") {
        font.height = AsInt(value);
    } else if (name == "Font.Size") {
        // Points become pixels at 72 points to the inch, stored as a negative height: size 8 at 96
        // pixels per inch is 10.67, rounded to 11, so -11. The resolution is the one known when
        // this property is read.
        font.height = -static_cast<int>(std::lround(AsInt(value) * pixelsPerInch / 72.0));
    } else if (name == "Font.Style") {
        CheckSet(value, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
        const auto& style = AsSet(value);
        auto has = [&style](std::string_view member) {
            return std::find(style.begin(), style.end(), member) != style.end();
        };
        // The set replaces the whole style: a member that is not listed switches its flag off, and
        // an empty set clears all four.
        font.bold = has("fsBold");
        font.italic = has("fsItalic");
        font.underline = has("fsUnderline");
        font.strikeOut = has("fsStrikeOut");
    } else if (name == "Font.Color") {
        font.color = ToQColor(AsColor(value));
    } else if (name == "Font.Charset") {
        font.charset = AsCharset(value);
    } else if (name == "Font.Pitch") {
        // The value is checked and then dropped, since the font has no use for it here; a misspelt
        // pitch still fails.
        AsEnum(value, {"fpDefault", "fpVariable", "fpFixed"});
    } else {
        return false;
    }
    return true;
}

// Left, Top, Width or Height into `bounds`; false when `name` is none of them.
bool ReadBoundsProperty(QRect& bounds, std::string_view name, const DescriptionValue& value) {
    // moveLeft and moveTop shift the rectangle and keep its size; setLeft and setTop would move
    // one edge and so change the width or height already read.
    if (name == "Left") {
        bounds.moveLeft(AsInt(value));
    } else if (name == "Top") {
        bounds.moveTop(AsInt(value));
    } else if (name == "Width") {
        // A negative size counts as zero rather than as an error.
        bounds.setWidth(std::max(0, AsInt(value)));
    } else if (name == "Height") {
        bounds.setHeight(std::max(0, AsInt(value)));
    } else {
        return false;
    }
    return true;
}

// Rounds to the nearest whole number, halves away from zero: -11 * 120 / 96 is -13.75 and gives
// -14. The product is formed in double, so it cannot overflow an int. The denominator must not be
// zero; Scale sees to that before it calls.
int MulDiv(int number, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

using PublishedHandler = TForm::PublishedHandler;
using PublishedField = TForm::PublishedField;

// Good for a single Read: the frame, the form's font, the tab positions and the flags gather in
// its members until the step that uses them.
class Reader {
  public:
    Reader(TForm& form, int screenDpi)
        : form_(form),
          screenDpi_(screenDpi),
          handlers_(form.PublishedHandlers()),
          fields_(form.PublishedFields()) {}

    // Nothing is undone on failure: the form keeps what was set so far and stays in its loading
    // state, so the caller has to discard it.
    void Read(const DescriptionObject& root) {
        // Compared before the form is touched, so a description for another class changes nothing.
        if (root.className != form_.ClassName()) {
            Fail(root.name, "",
                 "Invalid stream format: " + root.className + " is not " + form_.ClassName());
        }
        form_.setObjectName(QString::fromStdString(root.name));
        // Loading stays on until bounds and fonts are final, after Scale; the controls are told to
        // refresh only once it is off.
        form_.SetLoading(true);
        // Starting from the form's present font keeps whatever the description does not mention.
        formFont_ = form_.Font();
        for (const DescriptionProperty& property : root.properties) {
            Guarded(root.name, property, [&] { SetFormProperty(property); });
        }
        // Whole, so that no face is prepared for a font half read.
        form_.SetFont(formFont_);
        // Names must differ among the children, letter case included. An empty name counts like
        // any other, so a second unnamed child fails too.
        std::set<std::string> names;
        for (const DescriptionObject& child : root.children) {
            if (!names.insert(child.name).second) {
                Fail(child.name, "", "A component named " + child.name + " already exists");
            }
            ReadControl(child);
        }
        // A field still null after all children are read has no component in the description. This
        // works only if the form set its published pointers to null beforehand; otherwise a
        // missing component would pass unnoticed.
        for (const PublishedField& field : fields_) {
            if (std::visit([](auto** target) { return *target == nullptr; }, field.field)) {
                Fail(root.name, "", "Component " + std::string(field.name) + " not found");
            }
        }
        // Needs the bounds and fonts of all controls as stored, so it comes after the last child.
        Scale();
        form_.SetLoading(false);
        for (TControl* control : form_.Controls()) {
            control->FormFontChanged();
            control->Refresh();
            control->Loaded();
        }
        FollowReadings(form_);
        ArrangeTabOrder();
        // The frame is handed over as stored, untouched by Scale. Showing comes last, so that the
        // window appears with its controls in place.
        form_.SetDesignedFrame(frame_);
        if (visible_) form_.show();
    }

  private:
    [[noreturn]] static void Fail(const std::string& object, std::string_view property,
                                  const std::string& reason) {
        throw rtl::EReadError(ReadErrorMessage(object, property, reason));
    }

    // Every failure of setting a property names the object and the property.
    template <class Set>
    static void Guarded(const std::string& object, const DescriptionProperty& property, Set&& set) {
        // The catch for bad_alloc has to stand before the one for std::exception, its base class;
        // the other way round, exhausted memory would be reported as an error in this property.
        try {
            set();
        } catch (const PropertyFailure& failure) {
            Fail(object, property.name, failure.reason);
        } catch (const std::bad_alloc&) {
            // Memory ran out: the description is not at fault.
            throw rtl::EOutOfMemory("Out of memory");
        } catch (const std::exception& failure) {
            Fail(object, property.name, failure.what());
        }
    }

    void SetFormProperty(const DescriptionProperty& property) {
        const std::string_view name = property.name;
        const DescriptionValue& value = property.value;
        // The window takes a stored client size as the size of its frame.
        const std::string_view bound = name == "ClientWidth"    ? "Width"
                                       : name == "ClientHeight" ? "Height"
                                                                : name;
        // Only notes the value in frame_; Read passes the whole rectangle on at its end. Width and
        // ClientWidth write the same side, so the later of the two wins.
        if (ReadBoundsProperty(frame_, bound, value)) return;
        if (name == "Caption") {
            form_.setWindowTitle(AsText(value));
        } else if (name == "AccessibleName") {
            form_.setAccessibleName(AsText(value));
        } else if (name == "AccessibleDescription") {
            form_.setAccessibleDescription(AsText(value));
        } else if (name == "Color") {
            form_.SetColor(AsColor(value));
        } else if (name.starts_with("Font.")) {
            // Goes into the gathered font, not to the form; a name such as Font.Other, which no
            // branch knows, is reported like any unknown property.
            if (!ReadFontProperty(formFont_, name, value, pixelsPerInch_)) Unknown(name);
        } else if (name == "PixelsPerInch") {
            // Must be positive because Scale divides by it. A Font.Size read after this line is
            // converted with the new resolution.
            pixelsPerInch_ = AsInt(value);
            if (pixelsPerInch_ <= 0) Invalid();
        } else if (name == "TextHeight") {
            // Zero is refused because the member uses it to mean that no text height was stored.
            textHeight_ = AsInt(value);
            if (textHeight_ <= 0) Invalid();
        } else if (name == "Scaled") {
            scaled_ = AsBool(value);
        } else if (name == "AutoScroll") {
            const auto policy = AsBool(value) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            form_.ScrollBox()->setHorizontalScrollBarPolicy(policy);
            form_.ScrollBox()->setVerticalScrollBarPolicy(policy);
        } else if (name == "Visible") {
            visible_ = AsBool(value);
        } else if (name == "OldCreateOrder" || name == "KeyPreview") {
            // These properties, and those in the branches below, have no effect here. Their values
            // are still checked, so that a description with a wrong type or an unknown name fails
            // instead of passing silently.
            AsBool(value);
        } else if (name == "Position") {
            AsEnum(value,
                   {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                    "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
        } else if (name == "BorderStyle") {
            AsEnum(value, {"bsSizeable", "bsNone", "bsSingle", "bsDialog", "bsToolWindow",
                           "bsSizeToolWin"});
        } else if (name == "BorderIcons") {
            CheckSet(value, {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
        } else if (name == "WindowState") {
            AsEnum(value, {"wsNormal", "wsMinimized", "wsMaximized"});
        } else {
            Unknown(name);
        }
    }

    // Throws the placeless failure rather than calling Fail, so it may be used only inside
    // Guarded, which adds the object.
    [[noreturn]] static void Unknown(std::string_view name) {
        throw PropertyFailure{"Property " + std::string(name) + " does not exist"};
    }

    TControl& Create(const DescriptionObject& object) {
        const std::string& type = object.className;
        // Labels and images are handed to the form in a unique_ptr, which passes their ownership
        // on; the controls made with plain new below receive the form in their constructor
        // instead.
        if (type == "TLabel")
            return Bind(object, form_.AdoptGraphic(std::make_unique<TLabel>(form_)));
        if (type == "TImage")
            return Bind(object, form_.AdoptGraphic(std::make_unique<TImage>(form_)));
        // The controls with windows belong to the form's content.
        if (type == "TButton") return Bind(object, *new TButton(form_));
        if (type == "TEdit") return Bind(object, *new TEdit(form_));
        if (type == "TComboBox") return Bind(object, *new TComboBox(form_));
        // Class names are compared exactly, and one outside the five above stops the whole load.
        Fail(object.name, "", "Class " + type + " not found");
    }

    // Stores the control into the form's field of that name.
    TControl& Bind(const DescriptionObject& object, TControl& control) {
        control.SetName(object.name);
        // A control without a field of its name is fine and simply stays unbound; the opposite
        // case, a field without a control, is caught in Read.
        for (const PublishedField& field : fields_) {
            if (field.name != object.name) continue;
            const bool bound = std::visit(
                [&control](auto** target) {
                    using Class = std::remove_pointer_t<std::remove_pointer_t<decltype(target)>>;
                    // Each target is a pointer to the form's pointer, so two levels are stripped
                    // to get the class. The cast also accepts a field declared as a base class,
                    // while a TLabel object for a TEdit field leaves the field alone and fails.
                    auto* typed = dynamic_cast<Class*>(&control);
                    if (typed) *target = typed;
                    return typed != nullptr;
                },
                field.field);
            if (!bound) {
                Fail(object.name, "", "Invalid class type " + object.className + " for the field");
            }
        }
        return control;
    }

    void ReadControl(const DescriptionObject& object) {
        TControl& control = Create(object);
        // The description is flat: children are allowed on the form only.
        if (!object.children.empty()) {
            Fail(object.name, "", "Control " + object.className + " cannot hold other controls");
        }
        // Applied one by one in stored order, so a property that builds on an earlier one sees its
        // effect.
        for (const DescriptionProperty& property : object.properties) {
            Guarded(object.name, property, [&] { SetControlProperty(control, property); });
        }
    }

    // Both the name and the signature have to match. A published handler of the same name but
    // another type is passed over and the search goes on; if none fits, the value is invalid. The
    // result is a copy of the published function.
    template <class Handler>
    Handler FindHandler(const DescriptionValue& value) const {
        const std::string& name = AsIdentifier(value);
        for (const PublishedHandler& published : handlers_) {
            if (published.name != name) continue;
            if (const auto* handler = std::get_if<Handler>(&published.handler)) return *handler;
        }
        Invalid();
    }

    void SetControlProperty(TControl& control, const DescriptionProperty& property) {
        const std::string_view name = property.name;
        const DescriptionValue& value = property.value;
        // Each of the four properties arrives alone, so the present rectangle is read, changed in
        // one respect and set again: Left by itself keeps the top and the size.
        QRect bounds = control.BoundsRect();
        if (ReadBoundsProperty(bounds, name, value)) {
            control.SetBoundsRect(bounds);
        } else if (name == "Visible") {
            control.SetVisible(AsBool(value));
        } else if (name.starts_with("Font.")) {
            // A control that still follows the form starts from the form's font, so that
            // Font.Color alone changes the colour and keeps face and height. One with a font of
            // its own builds on that.
            TFont font = control.ParentFont() ? form_.Font() : control.Font();
            if (!ReadFontProperty(font, name, value, pixelsPerInch_)) Unknown(name);
            control.SetFont(font);
        } else if (name == "ParentFont") {
            control.SetParentFont(AsBool(value));
        } else if (name == "Color") {
            control.SetColor(AsColor(value));
        } else if (name == "ParentColor") {
            control.SetParentColor(AsBool(value));
        } else if (name == "BiDiMode") {
            AsEnum(value, {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                           "bdRightToLeftReadingOnly"});
        } else if (name == "ParentBiDiMode" || name == "ShowHint" || name == "ParentShowHint") {
            AsBool(value);
        } else if (name == "Anchors") {
            CheckSet(value, {"akLeft", "akTop", "akRight", "akBottom"});
        } else if (name == "Hint") {
            AsText(value);
        } else if (name == "AccessibleName") {
            control.SetAccessibleName(AsText(value));
        } else if (name == "AccessibleDescription") {
            control.SetAccessibleDescription(AsText(value));
        } else if (name == "Tag") {
            // Uses AsInteger, not AsInt, because the number is not kept and needs no limit of a
            // million.
            AsInteger(value);
        } else if (!SetClassProperty(control, name, value)) {
            Unknown(name);
        }
    }

    // The properties that only one class has; false when it has no such property.
    bool SetClassProperty(TControl& control, std::string_view name, const DescriptionValue& value) {
        // The casts find the class, and each class answers for its own names. Labels and images
        // return before the widget part, so TabOrder or Enabled on them is an unknown property.
        if (auto* label = dynamic_cast<TLabel*>(&control)) {
            if (name == "Caption") {
                label->SetCaption(AsText(value));
            } else if (name == "AutoSize") {
                label->SetAutoSize(AsBool(value));
            } else if (name == "Transparent" || name == "WordWrap" || name == "ShowAccelChar") {
                // Stored as off; a label here is opaque and one line long.
                if (AsBool(value) && name != "ShowAccelChar") Invalid();
            } else if (name == "Alignment") {
                // The three names are all recognised, but only position 0 is supported: taCenter
                // gives 2 and is refused.
                if (AsEnum(value, {"taLeftJustify", "taRightJustify", "taCenter"}) != 0) Invalid();
            } else if (name == "Layout") {
                if (AsEnum(value, {"tlTop", "tlCenter", "tlBottom"}) != 0) Invalid();
            } else {
                return false;
            }
            return true;
        }
        if (auto* image = dynamic_cast<TImage*>(&control)) {
            if (name == "Picture.Data") {
                const auto* data = std::get_if<DescriptionBinary>(&value);
                // Only a binary block can be a picture; text or a number is refused before the
                // image sees it.
                if (!data) Invalid();
                image->Picture().ReadData(*data);
            } else if (name == "Stretch" || name == "Center" || name == "Proportional" ||
                       name == "Transparent" || name == "AutoSize" ||
                       name == "IncrementalDisplay") {
                // Drawn unscaled at the top-left corner: only the default is supported.
                if (AsBool(value)) Invalid();
            } else {
                return false;
            }
            return true;
        }
        // Shared by buttons, edits and combo boxes. A name not handled here falls through to the
        // part for the particular class, so this must not return false.
        if (auto* widget = dynamic_cast<QWidget*>(&control)) {
            if (name == "TabOrder") {
                // Only noted, since the order can be set up only when all the controls exist;
                // ArrangeTabOrder reads it.
                tabOrder_[widget] = AsInt(value);
                return true;
            }
            if (name == "TabStop") {
                // ClickFocus lacks the Tab bit that ArrangeTabOrder looks for, so the control
                // drops out of the tab order but still takes focus by mouse. True leaves the
                // control's own policy as it is.
                if (!AsBool(value)) widget->setFocusPolicy(Qt::ClickFocus);
                return true;
            }
            if (name == "Enabled") {
                widget->setEnabled(AsBool(value));
                return true;
            }
        }
        if (auto* button = dynamic_cast<TButton*>(&control)) {
            if (name == "Caption") {
                button->SetCaption(AsText(value));
            } else if (name == "OnClick") {
                // The name in the description is looked up among the form's handlers with this
                // signature; an unknown one fails the load instead of leaving a dead button.
                button->OnClick = FindHandler<TNotifyEvent>(value);
            } else if (name == "Default" || name == "Cancel") {
                if (AsBool(value)) Invalid();  // no default or cancel buttons here
            } else {
                return false;
            }
            return true;
        }
        if (auto* edit = dynamic_cast<TEdit*>(&control)) {
            if (name == "Text") {
                edit->SetText(AsText(value));
            } else if (name == "OnKeyPress") {
                edit->OnKeyPress = FindHandler<TKeyPressEvent>(value);
            } else if (name == "MaxLength") {
                const int length = AsInt(value);
                if (length < 0) Invalid();
                edit->SetMaxLength(length);
            } else if (name == "ReadOnly") {
                edit->setReadOnly(AsBool(value));
            } else if (name == "AutoSelect") {
                edit->SetAutoSelect(AsBool(value));
            } else if (name == "HideSelection" || name == "AutoSize") {
                AsBool(value);
            } else if (name == "BorderStyle") {
                // bsNone is position 0 and bsSingle position 1, so the comparison is true for the
                // framed style.
                edit->setFrame(AsEnum(value, {"bsNone", "bsSingle"}) == 1);
            } else if (name == "CharCase") {
                if (AsEnum(value, {"ecNormal", "ecUpperCase", "ecLowerCase"}) != 0) Invalid();
            } else {
                return false;
            }
            return true;
        }
        if (auto* list = dynamic_cast<TComboBox*>(&control)) {
            if (name == "Style") {
                const int style = AsEnum(value, {"csDropDown", "csSimple", "csDropDownList",
                                                 "csOwnerDrawFixed", "csOwnerDrawVariable"});
                // csDropDown and csSimple, positions 0 and 1, pass false; csDropDownList and the
                // two owner-drawn styles, 2 to 4, pass true.
                list->SetDropDownList(style != 0 && style != 1);
            } else if (name == "ItemHeight") {
                list->SetItemHeight(AsInt(value));
            } else if (name == "ItemIndex") {
                list->SetItemIndex(AsInt(value));
            } else if (name == "DropDownCount") {
                const int count = AsInt(value);
                if (count < 1) Invalid();
                list->SetDropDownCount(count);
            } else if (name == "Text") {
                list->SetText(AsText(value));
            } else if (name == "Items.Strings") {
                const auto* items = std::get_if<DescriptionStrings>(&value);
                if (!items) Invalid();
                // The texts are collected first and handed over in one call.
                QStringList texts;
                for (const std::string& item : *items) texts << QString::fromStdString(item);
                list->SetItems(texts);
            } else if (name == "Sorted") {
                if (AsBool(value)) Invalid();
            } else {
                return false;
            }
            return true;
        }
        return false;
    }

    // At another resolution the window font grows with it; when the line of
    // "0" then differs from the stored one, every control's edges and own
    // fonts follow in that ratio. The window's own place and size stay.
    void Scale() {
        // Font heights and bounds stay as stored when the form is not to be scaled, when no usable
        // screen resolution was given, or when it equals the one of the design.
        if (!scaled_ || screenDpi_ <= 0 || screenDpi_ == pixelsPerInch_) return;
        TFont font = form_.Font();
        font.height = MulDiv(font.height, screenDpi_, pixelsPerInch_);
        form_.SetFont(font);
        // Measured with the font just scaled: the controls follow the real line height, which need
        // not grow exactly as the resolution does. Without a stored height there is no ratio, and
        // only the window font changes.
        const int textHeight = LineHeight(font.ToQFont());
        if (textHeight_ <= 0 || textHeight == textHeight_) return;
        for (TControl* control : form_.Controls()) {
            const QRect bounds = control->BoundsRect();
            // Edges are scaled, not sizes, so that controls that touch still touch. With 13
            // growing to 16, a control at 10, 10 wide, gets the edges 12 and 25 and so the width
            // 13; scaling the width alone would give 12 and leave a gap before a neighbour at 20.
            const int left = MulDiv(bounds.left(), textHeight, textHeight_);
            const int top = MulDiv(bounds.top(), textHeight, textHeight_);
            // Left plus width is the edge just past the control; QRect::right() would be one pixel
            // less.
            const int right = MulDiv(bounds.left() + bounds.width(), textHeight, textHeight_);
            const int bottom = MulDiv(bounds.top() + bounds.height(), textHeight, textHeight_);
            control->SetBoundsRect(QRect(left, top, right - left, bottom - top));
            // Controls that use the form's font get the new one through FormFontChanged in Read;
            // only fonts of their own need the ratio here.
            if (!control->ParentFont()) {
                TFont own = control->Font();
                own.height = MulDiv(own.height, textHeight, textHeight_);
                control->SetFont(own);
            }
        }
    }

    void ArrangeTabOrder() {
        std::vector<QWidget*> stops;
        for (TControl* control : form_.Controls()) {
            auto* widget = dynamic_cast<QWidget*>(control);
            // Skips graphic controls, which are no widgets, and widgets that Tab does not reach.
            if (widget && widget->focusPolicy() & Qt::TabFocus) stops.push_back(widget);
        }
        // A stable sort keeps controls with equal positions in the order in which the form lists
        // them. Stored positions 2, none and 0 come out as 0, 2, none.
        std::stable_sort(stops.begin(), stops.end(),
                         [this](QWidget* a, QWidget* b) { return TabOrderOf(a) < TabOrderOf(b); });
        // Links each stop to the one before it; with one stop or none the loop does not run.
        for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
        // The first control in tab order has the focus when the window is activated.
        if (!stops.empty()) stops.front()->setFocus(Qt::ActiveWindowFocusReason);
    }

    int TabOrderOf(QWidget* widget) const {
        const auto found = tabOrder_.find(widget);
        // INT32_MAX lies above the million that AsInt lets through, so controls without a stored
        // position come last.
        return found == tabOrder_.end() ? INT32_MAX : found->second;
    }

    TForm& form_;
    const int screenDpi_;
    const std::vector<TForm::PublishedHandler> handlers_;
    const std::vector<TForm::PublishedField> fields_;
    QRect frame_;
    // The window font as its properties are read, set on the form once they are.
    TFont formFont_;
    // The resolution assumed until the description names its own.
    int pixelsPerInch_ = 96;
    // Zero until TextHeight is read; Scale then leaves the controls' bounds and own fonts alone.
    int textHeight_ = 0;
    bool scaled_ = true;
    bool visible_ = false;
    std::map<QWidget*, int> tabOrder_;
};

}  // namespace

// The class name, taken as UTF-8, is the last part of the resource path, so a form's description
// must be stored under exactly the name that the form gives.
std::string FindDescription(std::string_view className) {
    QFile resource(QStringLiteral(":/descriptions/") +
                   QString::fromUtf8(className.data(), className.size()));
    if (!resource.open(QIODevice::ReadOnly)) {
        throw rtl::EResNotFound("Resource " + std::string(className) + " not found");
    }
    return resource.readAll().toStdString();
}

// Takes the tree and the resolution from the caller, without resource or screen; a resolution of
// zero or less means no scaling.
void ApplyDescription(TForm& form, const DescriptionObject& description, int screenDpi) {
    Reader(form, screenDpi).Read(description);
}

void LoadForm(TForm& form) {
    const std::string text = FindDescription(form.ClassName());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded because Scale compares whole numbers: 95.9 counts as 96 and leaves a form designed
    // at 96 unscaled. Without a screen 96 is assumed.
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
    ApplyDescription(form, ParseDescription(text), dpi);
}

}  // namespace toolkit

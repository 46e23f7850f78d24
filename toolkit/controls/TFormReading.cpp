// How a form reads its description: the window's published properties, the
// controls it creates by class and binds to its fields, and what takes
// effect once everything is read (scaling, tab order, frame, showing).
#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "toolkit/controls/LabelReading.h"
#include "toolkit/controls/StandardClasses.h"
#include "toolkit/controls/StandardValues.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TWinControl.h"
#include "toolkit/graphics/FontMetrics.h"

namespace toolkit {

namespace {

int MulDiv(int number, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

// Applies `property` to `font` if it is one of its parts; false if it is not,
// or its value is one that the reading proper will refuse.
bool ReadFontPart(TFont& font, const DescriptionProperty& property, int pixelsPerInch) {
    for (const FontProperty& part : FontProperties()) {
        if (part.name != property.name) continue;
        try {
            part.read(font, property.value, pixelsPerInch);
            return true;
        } catch (const ReadFailure&) {
            return false;
        }
    }
    return false;
}

// The resolution that a PixelsPerInch setting gives, if `property` is one the
// reading takes.
std::optional<int> PixelsPerInchSetting(const DescriptionProperty& property) {
    const auto* value = std::get_if<std::int64_t>(&property.value);
    if (property.name != "PixelsPerInch" || !value || *value <= 0 || *value > 1 << 20) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The resolution that the description's layout was made for.
int StoredPixelsPerInch(const DescriptionObject& description) {
    int pixelsPerInch = 96;
    for (const DescriptionProperty& property : description.properties) {
        pixelsPerInch = PixelsPerInchSetting(property).value_or(pixelsPerInch);
    }
    return pixelsPerInch;
}

// The fonts that reading `description` gives the window and the controls
// with fonts of their own, found the way the reading finds them.
std::vector<TFont> FontsOf(const DescriptionObject& description, TFont formFont) {
    int pixelsPerInch = 96;  // as read so far: the window's font may come first
    for (const DescriptionProperty& property : description.properties) {
        pixelsPerInch = PixelsPerInchSetting(property).value_or(pixelsPerInch);
        ReadFontPart(formFont, property, pixelsPerInch);
    }
    std::vector<TFont> fonts = {formFont};
    for (const DescriptionObject& child : description.children) {
        TFont font = formFont;
        bool own = false;
        for (const DescriptionProperty& property : child.properties) {
            if (property.name == "ParentFont") {
                const auto* value = std::get_if<DescriptionIdentifier>(&property.value);
                if (value && value->name == "True") {
                    own = false;
                    font = formFont;
                }
            } else if (ReadFontPart(font, property, pixelsPerInch)) {
                own = true;
            }
        }
        if (own && std::find(fonts.begin(), fonts.end(), font) == fonts.end()) {
            fonts.push_back(font);
        }
    }
    return fonts;
}

}  // namespace

struct FormProperties {
    static std::vector<PublishedProperty> All() {
        std::vector<PublishedProperty> properties = {
            Property<TForm>(
                "Caption",
                [](TForm& f, const DescriptionValue& v) { f.setWindowTitle(AsText(v)); }),
            Property<TForm>(
                "AccessibleName",
                [](TForm& f, const DescriptionValue& v) { f.setAccessibleName(AsText(v)); }),
            Property<TForm>(
                "AccessibleDescription",
                [](TForm& f, const DescriptionValue& v) { f.setAccessibleDescription(AsText(v)); }),
            Property<TForm>("Color",
                            [](TForm& f, const DescriptionValue& v) { f.SetColor(AsColor(v)); }),
            Property<TForm>("PixelsPerInch",
                            [](TForm& f, const DescriptionValue& v) {
                                f.reading_.pixelsPerInch = AsInt(v);
                                if (f.reading_.pixelsPerInch <= 0) InvalidValue();
                            }),
            Property<TForm>("TextHeight",
                            [](TForm& f, const DescriptionValue& v) {
                                f.reading_.textHeight = AsInt(v);
                                if (f.reading_.textHeight <= 0) InvalidValue();
                            }),
            Property<TForm>(
                "Scaled",
                [](TForm& f, const DescriptionValue& v) { f.reading_.scaled = AsBool(v); }),
            Property<TForm>("AutoScroll",
                            [](TForm& f, const DescriptionValue& v) {
                                const auto policy =
                                    AsBool(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
                                f.ScrollBox()->setHorizontalScrollBarPolicy(policy);
                                f.ScrollBox()->setVerticalScrollBarPolicy(policy);
                            }),
            Property<TForm>(
                "Visible",
                [](TForm& f, const DescriptionValue& v) { f.reading_.visible = AsBool(v); }),
            // The settings of a plain window: read, and kept as they are.
            Property<TForm>("OldCreateOrder", [](TForm&, const DescriptionValue& v) { AsBool(v); }),
            Property<TForm>("KeyPreview", [](TForm&, const DescriptionValue& v) { AsBool(v); }),
            Property<TForm>("Position",
                            [](TForm&, const DescriptionValue& v) {
                                AsEnum(v, {"poDesigned", "poDefault", "poDefaultPosOnly",
                                           "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
                                           "poMainFormCenter", "poOwnerFormCenter"});
                            }),
            Property<TForm>("BorderStyle",
                            [](TForm&, const DescriptionValue& v) {
                                AsEnum(v, {"bsSizeable", "bsNone", "bsSingle", "bsDialog",
                                           "bsToolWindow", "bsSizeToolWin"});
                            }),
            Property<TForm>("BorderIcons",
                            [](TForm&, const DescriptionValue& v) {
                                CheckSet(v, {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
                            }),
            Property<TForm>("WindowState",
                            [](TForm&, const DescriptionValue& v) {
                                AsEnum(v, {"wsNormal", "wsMinimized", "wsMaximized"});
                            }),
        };
        // The window takes a stored client size as the size of its frame.
        for (const BoundsProperty& edge : BoundsProperties()) {
            auto read = [read = edge.read](TForm& f, const DescriptionValue& v) {
                read(f.reading_.frame, v);
            };
            properties.push_back(Property<TForm>(std::string(edge.name), read));
            if (edge.name == "Width") properties.push_back(Property<TForm>("ClientWidth", read));
            if (edge.name == "Height") properties.push_back(Property<TForm>("ClientHeight", read));
        }
        for (const FontProperty& part : FontProperties()) {
            properties.push_back(Property<TForm>(
                std::string(part.name), [read = part.read](TForm& f, const DescriptionValue& v) {
                    if (!f.reading_.font) f.reading_.font = f.Font();
                    read(*f.reading_.font, v, f.reading_.pixelsPerInch);
                }));
        }
        return properties;
    }
};

const PublishedClass& TForm::Published() {
    static const PublishedClass published("TForm", nullptr, FormProperties::All());
    return published;
}

void TForm::Load() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
    const QByteArray text = FindDescription(ClassName());
    ApplyDescription(ParseDescription(std::string_view(text.constData(), text.size())), dpi);
}

void TForm::ApplyDescription(const DescriptionObject& description, int screenDpi) {
    RegisterStandardClasses();
    reading_ = Reading{};
    reading_.screenDpi = screenDpi;
    PrepareFonts(description);
    ReadDescription(*this, description);
}

void TForm::PrepareFonts(const DescriptionObject& description) {
    // Scaled to another resolution, the fonts are other ones.
    if (reading_.screenDpi != StoredPixelsPerInch(description)) return;
    // Each face that Qt is given drops the faces it has opened, to be opened
    // again: every copy is registered before any text is laid out.
    for (const TFont& font : FontsOf(description, Font())) font.ToQFont();
}

void TForm::BeginReading(const std::string& name) {
    setObjectName(QString::fromStdString(name));
    SetLoading(true);
}

void TForm::ApplyReadFont() {
    if (reading_.font) SetFont(*std::exchange(reading_.font, std::nullopt));
}

TPersistent& TForm::CreateChild(const PublishedClass& type, const std::string& name) {
    // The controls are made in the window's font, read whole by now.
    ApplyReadFont();
    TControl& control = dynamic_cast<TControl&>(type.Create(*this));
    control.SetName(name);
    for (const PublishedField& field : PublishedFields()) {
        if (field.name == name && !field.Bind(control)) {
            throw ReadFailure{"Invalid class type " + type.Name() + " for the field"};
        }
    }
    return control;
}

void TForm::EndReading() {
    ApplyReadFont();
    for (const PublishedField& field : PublishedFields()) {
        if (!field.Bound()) {
            throw ReadFailure{"Component " + std::string(field.name) + " not found"};
        }
    }
    Scale();
    SetLoading(false);
    for (TControl* control : controls_) {
        control->FormFontChanged();
        control->Refresh();
        control->Loaded();
    }
    FollowReadings(*this);
    ArrangeTabOrder();
    SetDesignedFrame(reading_.frame);
    if (reading_.visible) {
        // The screen readers' bridge comes up as late as it may: before the
        // window shows, so that they hear it appear.
        QAccessible::isActive();
        show();
    }
}

void TForm::Scale() {
    const Reading& r = reading_;
    if (!r.scaled || r.screenDpi <= 0 || r.screenDpi == r.pixelsPerInch) return;
    TFont font = Font();
    font.height = MulDiv(font.height, r.screenDpi, r.pixelsPerInch);
    SetFont(font);
    const int textHeight = LineHeight(font.ToQFont());
    if (r.textHeight <= 0 || textHeight == r.textHeight) return;
    for (TControl* control : controls_) {
        const QRect bounds = control->BoundsRect();
        const int left = MulDiv(bounds.left(), textHeight, r.textHeight);
        const int top = MulDiv(bounds.top(), textHeight, r.textHeight);
        const int right = MulDiv(bounds.left() + bounds.width(), textHeight, r.textHeight);
        const int bottom = MulDiv(bounds.top() + bounds.height(), textHeight, r.textHeight);
        control->SetBoundsRect(QRect(left, top, right - left, bottom - top));
        if (!control->ParentFont()) {
            TFont own = control->Font();
            own.height = MulDiv(own.height, textHeight, r.textHeight);
            control->SetFont(own);
        }
    }
}

void TForm::ArrangeTabOrder() {
    std::vector<TWinControlBase*> stops;
    for (TControl* control : controls_) {
        auto* windowed = dynamic_cast<TWinControlBase*>(control);
        if (windowed && windowed->AsWidget().focusPolicy() & Qt::TabFocus)
            stops.push_back(windowed);
    }
    std::stable_sort(stops.begin(), stops.end(), [](TWinControlBase* a, TWinControlBase* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(&stops[i - 1]->AsWidget(), &stops[i]->AsWidget());
    }
    // The first control in tab order has the focus when the window is activated.
    if (!stops.empty()) stops.front()->AsWidget().setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace toolkit

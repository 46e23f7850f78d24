// A top-level window whose client area scrolls its content (AutoScroll).
// The content holds the controls: the form paints those without a window of
// their own in creation order; the others lie above them. The content extent
// is the largest right and bottom edge of the visible controls, and scroll
// bars appear exactly when the client area is smaller than that.
#pragma once

#include <QFont>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "toolkit/controls/Events.h"
#include "toolkit/description/PropertyValues.h"
#include "toolkit/description/Reader.h"
#include "toolkit/graphics/TColor.h"
#include "toolkit/graphics/TFont.h"

class QScrollArea;

namespace toolkit {

class TControl;
class TGraphicControl;

class TForm : public QWidget, public TRootObject {
  public:
    // The window's published properties; the controls it holds come from
    // the classes registered by name.
    static const PublishedClass& Published();
    const PublishedClass& ClassType() const override { return Published(); }

    TForm();
    ~TForm() override;

    // What a description may bind by name: handlers for its On... settings
    // and the fields that receive the controls it creates.
    struct PublishedHandler {
        std::string_view name;
        std::variant<TNotifyEvent, TKeyPressEvent> handler;
    };
    // A field of the form's class that receives the control of its name, of
    // the field's class or one derived from it.
    class PublishedField {
      public:
        template <class Control>
        PublishedField(std::string_view name, Control** field)
            : name(name), field_(field), bind_(&BindAs<Control>), bound_(&IsBound<Control>) {}

        std::string_view name;
        // False when the control is not of the field's class.
        bool Bind(TControl& control) const { return bind_(field_, control); }
        bool Bound() const { return bound_(field_); }

      private:
        template <class Control>
        static bool BindAs(void* field, TControl& control) {
            auto* typed = dynamic_cast<Control*>(&control);
            if (typed) *static_cast<Control**>(field) = typed;
            return typed != nullptr;
        }
        template <class Control>
        static bool IsBound(void* field) {
            return *static_cast<Control**>(field) != nullptr;
        }

        void* field_;
        bool (*bind_)(void* field, TControl& control);
        bool (*bound_)(void* field);
    };
    virtual std::vector<PublishedHandler> PublishedHandlers() { return {}; }
    virtual std::vector<PublishedField> PublishedFields() { return {}; }
    // The handler of that name and type; throws ReadFailure when there is none.
    template <class Handler>
    Handler FindHandler(const std::string& name) {
        for (const PublishedHandler& published : PublishedHandlers()) {
            if (published.name != name) continue;
            if (const auto* handler = std::get_if<Handler>(&published.handler)) return *handler;
        }
        InvalidValue();
    }

    // Builds the window from its description, stored under its class name,
    // laid out for the primary screen, and shows it when the description says
    // it is visible. Throws rtl::EResNotFound or rtl::EReadError.
    void Load();
    // The same from a description at hand, laid out for `screenDpi`.
    void ApplyDescription(const DescriptionObject& description, int screenDpi);

    // The resolution that the description's layout was made for.
    int PixelsPerInch() const { return reading_.pixelsPerInch; }

    // The reader's hooks (see TRootObject).
    void BeginReading(const std::string& name) override;
    TPersistent& CreateChild(const PublishedClass& type, const std::string& name) override;
    void EndReading() override;

    // The parent of every control with a window; its origin is the content's.
    QWidget* Client() const;
    // The form whose content `object` is, or none.
    static const TForm* OfContent(const QObject* object);
    QScrollArea* ScrollBox() const { return scrollBox_; }
    // Every control in creation order.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The order in which a screen reader reads the controls, where it differs
    // from the order of creation; controls left out follow in that order.
    virtual std::vector<TControl*> ReadingOrder() const { return controls_; }
    TGraphicControl& AdoptGraphic(std::unique_ptr<TGraphicControl> control);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The window font, which controls without a font of their own follow.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // While true, controls leave their automatic sizes for later.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading);
    // True from the start of the destructor: the controls are being taken down.
    bool Destroying() const { return destroying_; }

    QSize ContentExtent() const { return extent_; }
    // The outer frame's place and size on the screen, frame and title included.
    void SetDesignedFrame(const QRect& frame);
    // Called by the controls.
    void ControlCreated(TControl* control) { controls_.push_back(control); }
    void ControlDestroyed(TControl* control);
    void ControlMoved();
    void InvalidateContent(const QRect& area);
    void PaintControls(QPainter& painter, const QRect& area);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // What the description sets that takes effect once it is all read.
    struct Reading {
        int screenDpi = 96;
        int pixelsPerInch = 96;
        int textHeight = 0;
        bool scaled = true;
        bool visible = false;
        QRect frame;
        // The window font as its properties are read: set whole, once, so
        // that no face is prepared for a font half read.
        std::optional<TFont> font;
    };
    friend struct FormProperties;

    // Prepares the whole-pixel copies of the faces that the description's
    // fonts name, before the reading lays out any text in them.
    void PrepareFonts(const DescriptionObject& description);
    void ApplyReadFont();
    // At another resolution the window font grows with it; when the line of
    // "0" then differs from the stored one, the controls follow in that ratio.
    void Scale();
    void ArrangeTabOrder();
    void UpdateExtent();
    void FitFrame();
    // Scrolls the content just far enough for the control to be in view.
    void ScrollIntoView(QWidget* control);
    void RestoreApplicationFont();

    QScrollArea* scrollBox_;
    QWidget* client_;
    std::vector<TControl*> controls_;
    std::vector<std::unique_ptr<TGraphicControl>> graphics_;
    TColor color_ = clBtnFace;
    TFont font_;
    QSize extent_;
    QRect designedFrame_;
    bool frameFitted_ = true;
    bool shown_ = false;
    bool loading_ = false;
    // The application's font from before loading, while the form's stands in.
    std::optional<QFont> applicationFont_;
    bool destroying_ = false;
    Reading reading_;
};

// Makes a control of `Control` on the form being read, for its class's factory.
template <class Control>
TPersistent& CreateControl(TPersistent& form) {
    TForm& owner = static_cast<TForm&>(form);
    if constexpr (std::is_base_of_v<TGraphicControl, Control>) {
        return owner.AdoptGraphic(std::make_unique<Control>(owner));
    } else {
        return *new Control(owner);  // owned by the form's content
    }
}

}  // namespace toolkit

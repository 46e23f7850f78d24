// A control with a window of its own, lying above the form's painted
// controls: one Qt widget in the form's content.
#pragma once

#include <QMoveEvent>
#include <QResizeEvent>
#include <limits>

#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/TColor.h"

namespace toolkit {

// What the controls with windows share, whatever widget each one is.
class TWinControlBase : public TControl {
  public:
    // TabOrder, TabStop and Enabled, besides the control's.
    static const PublishedClass& Published();

    using TControl::TControl;

    virtual QWidget& AsWidget() = 0;
    // The stored place in the tab order; one not stored comes after them all.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

  private:
    int tabOrder_ = std::numeric_limits<int>::max();
};

template <class Widget>
class TWinControl : public Widget, public TWinControlBase {
  public:
    explicit TWinControl(TForm& form) : Widget(form.Client()), TWinControlBase(form) {}

    QWidget& AsWidget() override { return *this; }

    void SetName(std::string name) override {
        this->setObjectName(QString::fromStdString(name));
        TControl::SetName(std::move(name));
    }
    QRect BoundsRect() const override { return this->geometry(); }
    void SetBoundsRect(const QRect& bounds) override { this->setGeometry(bounds); }
    bool Visible() const override { return !this->isHidden(); }
    void SetAccessibleName(const QString& name) override { this->setAccessibleName(name); }
    void SetAccessibleDescription(const QString& description) override {
        this->setAccessibleDescription(description);
    }
    void SetVisible(bool visible) override {
        this->setVisible(visible);
        Form().ControlMoved();
    }

  protected:
    // A field or a list is one line of its font high plus its frame, whatever
    // height is stored.
    void FitHeightToFont(int frameHeight) {
        if (Form().Loading()) return;
        QRect bounds = BoundsRect();
        bounds.setHeight(LineHeight(Font().ToQFont()) + frameHeight);
        SetBoundsRect(bounds);
    }
    // The control's colour is the background of the text typed or chosen in it.
    void ColorTextBackground() {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, ToQColor(EffectiveColor()));
        this->setPalette(palette);
    }

    // The form's content extent follows every move and size of a control.
    void moveEvent(QMoveEvent* event) override {
        Widget::moveEvent(event);
        Form().ControlMoved();
    }
    void resizeEvent(QResizeEvent* event) override {
        Widget::resizeEvent(event);
        Form().ControlMoved();
    }
    void FontChanged() override {
        // A control that follows the form's font has it already from the
        // form's content. Setting it once more would make Qt redo its work,
        // and a drop-down list would build its popup list long before it opens.
        const QFont font = Font().ToQFont();
        if (!ParentFont() || this->testAttribute(Qt::WA_SetFont) || this->font() != font) {
            this->setFont(font);
        }
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, Font().color);
        palette.setColor(QPalette::WindowText, Font().color);
        palette.setColor(QPalette::ButtonText, Font().color);
        this->setPalette(palette);
    }
};

}  // namespace toolkit

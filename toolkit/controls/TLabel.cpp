/*
 * Shows one line of text on an opaque ground and keeps screen readers informed of it. A new
 * caption or font goes through AdjustBounds(), which fits the bounds to the text when autoSize_ is
 * set, and then asks for a repaint. While the form is loading, neither sizes nor accessibility
 * events go out.
 */
#include "toolkit/controls/TLabel.h"

#include <QPainter>

#include "toolkit/controls/Announcement.h"
#include "toolkit/controls/LabelReading.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/description/PropertyValues.h"
#include "toolkit/graphics/FontMetrics.h"

namespace toolkit {

TLabel::TLabel(TForm& form) : TGraphicControl(form) { InitColor(clBtnFace, true); }

void TLabel::SetCaption(const QString& caption) {
    // A stored accessible name hides the caption from AccessibleName(), so a new caption then
    // neither renames the label nor is announced.
    const bool named = !TGraphicControl::AccessibleName().isEmpty();
    if (caption != caption_) {
        // Built before the assignment below, because the event needs both the old and the new
        // text.
        QAccessibleTextUpdateEvent changed(this, 0, caption_, caption);
        caption_ = caption;
        AdjustBounds();
        // Needed even after AdjustBounds(): SetBoundsRect() returns early when the size stays the
        // same, and the new text would not be painted.
        Invalidate();
        if (!Form().Loading()) {
            QAccessible::updateAccessibility(&changed);
            if (!named) {
                QAccessibleEvent renamed(this, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }
    // Screen readers speak a change of a label's name only while the label
    // has the focus, which it never has: an announcement is heard wherever
    // the focus is, and tells also that the same text was written again.
    const QString heard = caption_.simplified();
    // Reached for an unchanged caption as well. Runs of white space count as one blank, so " Saved
    // 3 files " is heard as "Saved 3 files", and a caption of blanks alone stays silent.
    if (Form().Loading() || named || heard.isEmpty()) return;
    if (!announcement_) announcement_ = new Announcement(*this, *this);
    announcement_->Announce(heard);
}

QString TLabel::AccessibleName() const {
    const QString stored = TGraphicControl::AccessibleName();
    return stored.isEmpty() ? ReadingOf(*this) : stored;
}

// Switching it off keeps the last fitted size, since AdjustBounds() then returns at once.
void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::FontChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::AdjustBounds() {
    // While the description is read the sizes wait for the end of loading.
    if (!autoSize_ || Form().Loading()) return;
    const QFont font = Font().ToQFont();
    QRect bounds = BoundsRect();
    // Only the size changes; the top left corner stays, so the label grows to the right and
    // downwards.
    bounds.setSize(QSize(TextWidth(font, caption_), LineHeight(font)));
    SetBoundsRect(bounds);
}

void TLabel::Paint(QPainter& painter) {
    const QRect bounds = BoundsRect();
    painter.fillRect(bounds, ToQColor(EffectiveColor()));
    const QFont font = Font().ToQFont();
    painter.setFont(font);
    painter.setPen(Font().color);
    // drawText() takes the baseline, not the top edge: with a top of 40 and an ascent of 11 the
    // text sits on 51.
    painter.drawText(QPoint(bounds.left(), bounds.top() + LineAscent(font)), caption_);
}

const PublishedClass& TLabel::Published() {
    static const PublishedClass published(
        "TLabel", &TControl::Published(),
        {
            Property<TLabel>("Caption",
                             [](TLabel& l, const DescriptionValue& v) { l.SetCaption(AsText(v)); }),
            Property<TLabel>(
                "AutoSize", [](TLabel& l, const DescriptionValue& v) { l.SetAutoSize(AsBool(v)); }),
            // A label here is opaque, one line long and drawn from its top left.
            Property<TLabel>("Transparent",
                             [](TLabel&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TLabel>("WordWrap", [](TLabel&, const DescriptionValue& v) { OnlyFalse(v); }),
            Property<TLabel>("ShowAccelChar",
                             [](TLabel&, const DescriptionValue& v) { AsBool(v); }),
            Property<TLabel>(
                "Alignment",
                [](TLabel&, const DescriptionValue& v) {
                    // The result is the place in the list: taLeftJustify gives 0 and passes,
                    // taCenter gives 2 and is refused.
                    if (AsEnum(v, {"taLeftJustify", "taRightJustify", "taCenter"}) != 0)
                        InvalidValue();
                }),
            Property<TLabel>("Layout",
                             [](TLabel&, const DescriptionValue& v) {
                                 if (AsEnum(v, {"tlTop", "tlCenter", "tlBottom"}) != 0)
                                     InvalidValue();
                             }),
        },
        CreateControl<TLabel>);
    return published;
}

}  // namespace toolkit

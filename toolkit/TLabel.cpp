/*
 * Draws one line of text whose rectangle follows its caption and font: with AutoSize on, changes
 * pass through AdjustBounds, which measures the text and moves the bounds.
 */
#include "toolkit/TLabel.h"

#include <QPainter>

#include "toolkit/FontMetrics.h"
#include "toolkit/TForm.h"

namespace toolkit {

TLabel::TLabel(TForm& form) : TGraphicControl(form) { InitColor(clBtnFace, true); }

void TLabel::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    AdjustBounds();
    // Needed even after AdjustBounds: a new caption of equal size, or a label without AutoSize,
    // leaves the bounds as they were and repaints nothing.
    Invalidate();
    // Announced as Qt's own labels do: a screen reader says the new text.
    if (!Form().Loading() && TGraphicControl::AccessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString TLabel::AccessibleName() const {
    const QString stored = TGraphicControl::AccessibleName();
    return stored.isEmpty() ? caption_.simplified() : stored;
}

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
    // Only the size changes; the top left corner stays.
    bounds.setSize(QSize(TextWidth(font, caption_), LineHeight(font)));
    SetBoundsRect(bounds);
}

void TLabel::Paint(QPainter& painter) {
    const QRect bounds = BoundsRect();
    painter.fillRect(bounds, ToQColor(EffectiveColor()));
    const QFont font = Font().ToQFont();
    painter.setFont(font);
    painter.setPen(Font().color);
    // drawText takes the baseline, so the ascent is added: top 10 and ascent 12 give y = 22.
    painter.drawText(QPoint(bounds.left(), bounds.top() + LineAscent(font)), caption_);
}

}  // namespace toolkit

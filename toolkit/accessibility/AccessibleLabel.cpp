/*
 * Offers the caption as read-only text and maps between character offsets and places on the
 * screen. Both directions rest on characterRect(), which measures one line of text from the top
 * left of the label's bounds. Offsets count UTF-16 units.
 */
#include "toolkit/accessibility/AccessibleLabel.h"

#include <QWidget>

#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/graphics/FontMetrics.h"

namespace toolkit {

AccessibleLabel::AccessibleLabel(TLabel& label) : AccessibleGraphic(label), label_(label) {}

void* AccessibleLabel::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return AccessibleGraphic::interface_cast(t);
}

void AccessibleLabel::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleLabel::text(int startOffset, int endOffset) const {
    const QString& caption = label_.Caption();
    // A negative or too large end means the end of the caption, and the start is then clamped to
    // it: for "Open", (2, -1) gives "en" and (9, 4) an empty string.
    if (endOffset < 0 || endOffset > caption.size()) endOffset = caption.size();
    startOffset = qBound(0, startOffset, endOffset);
    return caption.mid(startOffset, endOffset - startOffset);
}

int AccessibleLabel::characterCount() const { return static_cast<int>(label_.Caption().size()); }

QPoint AccessibleLabel::Origin() const {
    return label_.Form().Client()->mapToGlobal(label_.BoundsRect().topLeft());
}

QRect AccessibleLabel::characterRect(int offset) const {
    const QString& caption = label_.Caption();
    if (offset < 0 || offset >= caption.size()) return {};
    const QFont font = label_.Font().ToQFont();
    // Measures the text up to and including the character instead of the character alone, so that
    // kerning counts and neighbouring rectangles meet without a gap.
    const int left = TextWidth(font, caption.left(offset));
    const int right = TextWidth(font, caption.left(offset + 1));
    return QRect(Origin() + QPoint(left, 0), QSize(right - left, LineHeight(font)));
}

int AccessibleLabel::offsetAtPoint(const QPoint& point) const {
    // Measures the caption's beginnings again for each offset, so the cost grows faster than the
    // caption's length.
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
}

QString AccessibleLabel::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes of its own.
    const bool inside = offset >= 0 && offset < characterCount();
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? characterCount() : -1;
    return {};
}

}  // namespace toolkit

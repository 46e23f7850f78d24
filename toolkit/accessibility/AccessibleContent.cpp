/*
 * Builds the list of the form's accessible children and answers count, index and position queries
 * from it. The list is made anew for each query, so an index holds only until the controls, their
 * reading order or the announcements change. Looking up a child and finding its index use the same
 * list and so stay each other's inverse.
 */
#include "toolkit/accessibility/AccessibleContent.h"

#include <algorithm>

#include "toolkit/controls/Announcement.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TLabel.h"

namespace toolkit {

AccessibleContent::AccessibleContent(QWidget* content, const TForm& form)
    : QAccessibleWidget(content, QAccessible::Client), form_(form) {}

std::vector<QObject*> AccessibleContent::Children() const {
    std::vector<QObject*> children;
    // While the form is destroyed its list still names controls already gone.
    if (form_.Destroying()) return children;
    const std::vector<TControl*>& controls = form_.Controls();
    std::vector<TControl*> order;
    for (TControl* control : form_.ReadingOrder()) {
        // Skips repeats and entries that are not among the form's controls. With controls A, B, C
        // and the reading order C, X, C, only C is taken here, and A and B follow below.
        if (std::find(controls.begin(), controls.end(), control) != controls.end() &&
            std::find(order.begin(), order.end(), control) == order.end()) {
            order.push_back(control);
        }
    }
    // Those that the reading order leaves out, in creation order.
    for (TControl* control : controls) {
        if (std::find(order.begin(), order.end(), control) == order.end()) order.push_back(control);
    }
    for (TControl* control : order) {
        // A control that is not a QObject cannot have an accessible interface and is left out, so
        // there may be fewer children than controls.
        if (auto* object = dynamic_cast<QObject*>(control)) children.push_back(object);
    }
    // Announcements come last, so that a label's first message does not shift the index of a
    // control.
    for (TControl* control : controls) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (label && label->Announced()) {
            children.push_back(const_cast<Announcement*>(label->Announced()));
        }
    }
    return children;
}

int AccessibleContent::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleContent::child(int index) const {
    const std::vector<QObject*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int AccessibleContent::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    const std::vector<QObject*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

QAccessibleInterface* AccessibleContent::childAt(int x, int y) const {
    const std::vector<QObject*> children = Children();
    QAccessibleInterface* painted = nullptr;
    // Later controls lie over earlier ones.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        QAccessibleInterface* child = QAccessible::queryAccessibleInterface(*it);
        if (!child || child->state().invisible || !child->rect().contains(x, y)) continue;
        // A control with a window wins at once. A painted one is only remembered, because a
        // windowed control met later in this walk still lies above it. Announcements have an empty
        // rectangle and are not hit.
        if (!dynamic_cast<TGraphicControl*>(*it)) return child;
        if (!painted) painted = child;
    }
    return painted;
}

}  // namespace toolkit

#include "toolkit/accessibility/AccessibleAnnouncement.h"

#include <QWidget>

#include "toolkit/controls/Announcement.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"

namespace toolkit {

AccessibleAnnouncement::AccessibleAnnouncement(Announcement& announcement)
    : QAccessibleObject(&announcement), announcement_(announcement) {}

QWindow* AccessibleAnnouncement::window() const {
    return announcement_.Source().Form().windowHandle();
}

QAccessibleInterface* AccessibleAnnouncement::parent() const {
    return QAccessible::queryAccessibleInterface(announcement_.Source().Form().Client());
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? announcement_.Text() : QString();
}

QAccessible::State AccessibleAnnouncement::state() const {
    QAccessible::State state;
    state.invisible = !announcement_.Showing() || !announcement_.Source().Form().isVisible();
    state.readOnly = true;
    return state;
}

}  // namespace toolkit

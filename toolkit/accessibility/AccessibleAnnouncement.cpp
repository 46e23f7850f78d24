/*
 * Reads text and visibility from the live announcement on each query and caches nothing, so a new
 * message needs no update here.
 */
#include "toolkit/accessibility/AccessibleAnnouncement.h"

#include <QWidget>

#include "toolkit/controls/Announcement.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"

namespace toolkit {

AccessibleAnnouncement::AccessibleAnnouncement(Announcement& announcement)
    : AccessibleInContent(&announcement, announcement.Source().Form()),
      announcement_(announcement) {}

QString AccessibleAnnouncement::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? announcement_.Text() : QString();
}

QAccessible::State AccessibleAnnouncement::state() const {
    QAccessible::State state;
    // A showing message still counts as invisible while its form is hidden.
    state.invisible = !announcement_.Showing() || !Form().isVisible();
    state.readOnly = true;
    return state;
}

}  // namespace toolkit

#include "toolkit/controls/Announcement.h"

#include <QAccessible>

namespace toolkit {

namespace {
void Send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}
}  // namespace

Announcement::Announcement(QObject& owner, const TControl& source)
    : QObject(&owner), source_(source) {
    Send(this, QAccessible::ObjectCreated);
}

void Announcement::Announce(const QString& text) {
    // A screen reader speaks a notification when it becomes showing, so one
    // that is already showing is hidden first.
    if (showing_) {
        showing_ = false;
        Send(this, QAccessible::ObjectHide);
    }
    if (text != text_) {
        text_ = text;
        // Readers keep the names they have read until they hear of a change.
        Send(this, QAccessible::NameChanged);
    }
    showing_ = true;
    Send(this, QAccessible::ObjectShow);
}

// Orca queues what notifications say: each is heard as it is made.
AnnouncementGroup::AnnouncementGroup() = default;
AnnouncementGroup::~AnnouncementGroup() = default;

}  // namespace toolkit

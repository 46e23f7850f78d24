// What a screen reader finds of an announcement: a notification whose name
// is the message, showing from its first message on, in the form's content.
#pragma once

#include "toolkit/accessibility/AccessibleInContent.h"

namespace toolkit {

class Announcement;

class AccessibleAnnouncement : public AccessibleInContent {
  public:
    explicit AccessibleAnnouncement(Announcement& announcement);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;
    // Nowhere on the screen: what it says is on the labels already.
    QRect rect() const override { return {}; }

  private:
    Announcement& announcement_;
};

}  // namespace toolkit

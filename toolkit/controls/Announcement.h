// A message that a screen reader speaks by itself, wherever the focus is,
// also when it is the same text as before. It is not drawn; screen readers
// find it in the form's content after the controls. How it reaches them is
// the system's: on Linux a notification that shows itself anew each time it
// is given; on Windows a UI Automation notification, and since a reader
// there speaks only the latest of several, what a group of announcements
// says goes out as one message.
#pragma once

#include <QObject>
#include <QString>

namespace toolkit {

class TControl;

class Announcement : public QObject {
  public:
    // Speaks for `source`, which owns it.
    Announcement(QObject& owner, const TControl& source);

    // Gives the text to the screen readers, at once or, inside a group, when
    // the group ends.
    void Announce(const QString& text);
    const QString& Text() const { return text_; }
    bool Showing() const { return showing_; }
    const TControl& Source() const { return source_; }

  private:
    const TControl& source_;
    QString text_;
    bool showing_ = false;
};

// While one lives, announcements are held; when the outermost ends, also
// when a failure leaves it, what they say is heard: on Windows as one
// message, their texts in the order in which the form's controls are read;
// on Linux, where each is heard in turn, as soon as each is made.
class AnnouncementGroup {
  public:
    AnnouncementGroup();
    ~AnnouncementGroup();
    AnnouncementGroup(const AnnouncementGroup&) = delete;
    AnnouncementGroup& operator=(const AnnouncementGroup&) = delete;
};

}  // namespace toolkit

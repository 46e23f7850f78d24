// A message that a screen reader speaks by itself, wherever the focus is:
// a notification that shows itself anew each time it is given, so that the
// same text twice is heard twice. It is not drawn; screen readers find it
// in the form's content after the controls.
#pragma once

#include <QObject>
#include <QString>

namespace toolkit {

class TControl;

class Announcement : public QObject {
  public:
    // Speaks for `source`, which owns it.
    Announcement(QObject& owner, const TControl& source);

    // Shows the text; hides the previous one first.
    void Announce(const QString& text);
    const QString& Text() const { return text_; }
    bool Showing() const { return showing_; }
    const TControl& Source() const { return source_; }

  private:
    const TControl& source_;
    QString text_;
    bool showing_ = false;
};

}  // namespace toolkit

// What the main window tells screen readers, as the tests hear it through
// Qt's accessibility interfaces. The offscreen platform has no active
// screen reader, so Qt hands no event to an update handler; it still passes
// every event to the accessibility bridges, as it would to a screen
// reader's. A bridge built into the test program (Form1AccessibilityTest.cpp)
// listens there.
#pragma once

#include <QAccessible>
#include <QVariant>
#include <ostream>
#include <vector>

#include "Form1Fixture.h"

struct Heard {
    QAccessible::Event type;
    QObject* object;
    // When the event was sent: the description for a change of description,
    // the new text for a change of text, else the object's name.
    QString name;
    QAccessible::Role role;
    // The new value, for a change of value.
    QVariant value;
};

// Hears, while it lives, what Qt sends.
class Listening {
  public:
    explicit Listening(std::vector<Heard>& heard);
    ~Listening();
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// Failures show the texts heard as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What was heard of `type` for `object`, in order.
inline std::vector<QString> NamesHeard(const std::vector<Heard>& heard, QObject* object,
                                       QAccessible::Event type = QAccessible::NameChanged) {
    std::vector<QString> names;
    for (const Heard& h : heard) {
        if (h.type == type && h.object == object) names.push_back(h.name);
    }
    return names;
}

// The messages that screen readers are given to speak wherever the focus
// is, in order, as this system's bridge passes them on
// (Form1Announcement<system>Test.cpp).
std::vector<QString> Announced(const std::vector<Heard>& heard);

class Form1Accessibility : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        heard_.clear();  // what building the window sent
    }
    static QObject* Object(toolkit::TControl* control) { return dynamic_cast<QObject*>(control); }
    std::vector<QString> NamesHeard(QObject* object) const { return ::NamesHeard(heard_, object); }
    // The kinds of event heard of `object`, its descriptions left out.
    std::vector<QAccessible::Event> EventsOf(QObject* object) const {
        std::vector<QAccessible::Event> events;
        for (const Heard& h : heard_) {
            if (h.object == object && h.type != QAccessible::DescriptionChanged) {
                events.push_back(h.type);
            }
        }
        return events;
    }

    std::vector<Heard> heard_;
    Listening listening_{heard_};
};

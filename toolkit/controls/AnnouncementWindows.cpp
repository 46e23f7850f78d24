#include "toolkit/controls/Announcement.h"

#include <QAccessible>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "toolkit/controls/Guard.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"

namespace toolkit {

namespace {

// Qt's UI Automation bridge passes on neither showing nor hiding, and names
// only of lists; a change of value to a text it raises as a notification,
// which screen readers speak wherever the focus is. On a list it would also
// select the item of that name, so the announcement raises it itself.
void Notify(Announcement& from, const QString& message) {
    QAccessibleValueChangeEvent event(&from, message);
    QAccessible::updateAccessibility(&event);
}

int openGroups = 0;

// What the open groups hold, each announcement once, in the order made.
std::vector<QPointer<Announcement>>& Held() {
    static std::vector<QPointer<Announcement>> held;
    return held;
}

int ReadingPlace(const Announcement& announcement) {
    const TControl& source = announcement.Source();
    const std::vector<TControl*> order = source.Form().ReadingOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), &source) - order.begin());
}

// Each notification cancels what the reader was saying: what the group held
// goes as one message, "Правильный ответ: 8,4 кг. Неверно".
void GiveHeld() {
    std::vector<Announcement*> parts;
    for (const QPointer<Announcement>& held : Held()) {
        if (held) parts.push_back(held.data());
    }
    Held().clear();
    if (parts.empty()) return;
    std::stable_sort(parts.begin(), parts.end(), [](const Announcement* a, const Announcement* b) {
        return ReadingPlace(*a) < ReadingPlace(*b);
    });
    QString message;
    for (const Announcement* part : parts) {
        if (!message.isEmpty()) message += QStringLiteral(". ");
        message += part->Text();
    }
    Notify(*parts.front(), message);
}

}  // namespace

Announcement::Announcement(QObject& owner, const TControl& source)
    : QObject(&owner), source_(source) {}

void Announcement::Announce(const QString& text) {
    text_ = text;
    showing_ = true;
    if (openGroups == 0) {
        Notify(*this, text);
        return;
    }
    std::vector<QPointer<Announcement>>& held = Held();
    if (std::find(held.begin(), held.end(), this) == held.end()) held.emplace_back(this);
}

AnnouncementGroup::AnnouncementGroup() { ++openGroups; }

AnnouncementGroup::~AnnouncementGroup() {
    if (--openGroups == 0) Guard(GiveHeld);
}

}  // namespace toolkit

// What a check announces and how the fuel list is heard, as Qt's Windows
// bridge passes them to UI Automation: a change of value to a text, which it
// raises as a notification, one for the whole check since each cancels the
// one before; and the chosen fuel as the list's value only, which Qt
// announces itself.
// Without the common dialogs, whose control numbers are named lbl1, edt1,
// cbb1 and so on, as the window's fields are.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <QTimer>

#include "Form1Hearing.h"
#include "tests/SystemWindowsWindows.h"
#include "toolkit/controls/Announcement.h"

// A list's new value would select its item of that name: it is not counted.
std::vector<QString> Announced(const std::vector<Heard>& heard) {
    std::vector<QString> messages;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::ValueChanged && h.role != QAccessible::ComboBox &&
            h.value.typeId() == QMetaType::QString) {
            messages.push_back(h.value.toString());
        }
    }
    return messages;
}

namespace {

bool BoxShowing() {
    for (const HWND window : ThreadWindows()) {
        if (OfClass(window, L"#32770") && IsWindowVisible(window)) return true;
    }
    return false;
}

TEST_F(Form1Accessibility, EveryCheckIsOneNotificationOfTheAnswerAndTheVerdict) {
    Form().edt2->setText(QStringLiteral("5"));
    Form().edt1->setText(QStringLiteral("41"));
    ASSERT_EQ(Focused(), Form().btn1);
    const std::vector<QString> wrong{QStringLiteral("Правильный ответ: 42 кг. Неверно")};
    // The same texts once more are heard once more; the list hears nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        heard_.clear();
        Key(key);
        EXPECT_EQ(Announced(heard_), wrong) << key;
        EXPECT_TRUE(EventsOf(Form().cbb1).empty()) << key;
        EXPECT_EQ(Focused(), Form().btn1);
    }
    const Heard* notification = nullptr;
    for (const Heard& h : heard_) {
        if (h.type == QAccessible::ValueChanged) notification = &h;
    }
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role, QAccessible::Notification);

    heard_.clear();
    Form().edt1->setText(QStringLiteral("42"));
    Key(Qt::Key_Space);
    EXPECT_EQ(Announced(heard_),
              std::vector<QString>{QStringLiteral("Правильный ответ: 42 кг. Верно")});

    // A failing answer: the new correct answer alone, heard before the
    // system's box, which Windows voices itself.
    heard_.clear();
    Form().edt2->setText(QStringLiteral("10"));
    Form().edt1->setText(QString());
    std::vector<QString> beforeTheBox;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (beforeTheBox.empty() && BoxShowing()) beforeTheBox = Announced(heard_);
    });
    watch.start();
    const Shown shown = WithErrorDisplay([this] { QTest::keyClick(Form().btn1, Qt::Key_Return); });
    watch.stop();
    EXPECT_EQ(shown.boxes, 1);
    const std::vector<QString> answer{QStringLiteral("Правильный ответ: 84 кг")};
    EXPECT_EQ(beforeTheBox, answer);
    EXPECT_EQ(Announced(heard_), answer);
}

// The parts of one message come in the order in which the window is read,
// whatever the order they were written in.
TEST_F(Form1Accessibility, AGroupIsHeardInReadingOrder) {
    {
        const toolkit::AnnouncementGroup together;
        Form().lbl4->SetCaption(QStringLiteral("Верно"));
        Form().lbl5->SetCaption(QStringLiteral("Правильный ответ: 1 кг"));
        Form().lbl4->SetCaption(QStringLiteral("Неверно"));
        EXPECT_TRUE(Announced(heard_).empty());
    }
    EXPECT_EQ(Announced(heard_),
              std::vector<QString>{QStringLiteral("Правильный ответ: 1 кг. Неверно")});
}

// The fuel is the list's value alone; Qt announces each new one itself, so
// the name, which Qt would announce too, stays the list's own.
TEST_F(Form1Accessibility, TheListIsHeardWithItsFuelOnce) {
    QAccessibleInterface* list = Of(Form().cbb1);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("вид топлива"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("Дров"));
    Form().cbb1->setCurrentIndex(4);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("вид топлива"));
    EXPECT_EQ(EventsOf(Form().cbb1), std::vector<QAccessible::Event>{QAccessible::ValueChanged});
    for (const Heard& h : heard_) {
        if (h.type == QAccessible::ValueChanged) {
            EXPECT_EQ(h.value, QStringLiteral("Киросина"));
        }
    }
}

}  // namespace

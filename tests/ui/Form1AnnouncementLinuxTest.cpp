// What a check announces and how the fuel list is heard, as Qt's Linux
// bridge passes them to AT-SPI: a notification for each result that shows
// itself anew, and the chosen fuel in the list's name.
#include "Form1Hearing.h"

std::vector<QString> Announced(const std::vector<Heard>& heard) {
    std::vector<QString> names;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) {
            names.push_back(h.name);
        }
    }
    return names;
}

namespace {

TEST_F(Form1Accessibility, EveryCheckAnnouncesTheAnswerThenTheVerdict) {
    Form().edt2->setText(QStringLiteral("5"));
    Form().edt1->setText(QStringLiteral("41"));
    ASSERT_EQ(Focused(), Form().btn1);
    const QString answer = QStringLiteral("Правильный ответ: 42 кг");
    const std::vector<QString> wrong{answer, QStringLiteral("Неверно")};
    // The correct answer first, then the verdict, as the check writes them;
    // the same texts once more are heard once more.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        heard_.clear();
        Key(key);
        EXPECT_EQ(Announced(heard_), wrong) << key;
        EXPECT_EQ(Focused(), Form().btn1);
    }

    heard_.clear();
    Form().edt1->setText(QStringLiteral("42"));
    Key(Qt::Key_Space);
    EXPECT_EQ(Announced(heard_), (std::vector<QString>{answer, QStringLiteral("Верно")}));

    // A failing answer: the new correct answer is heard, the old verdict is not.
    heard_.clear();
    Form().edt2->setText(QStringLiteral("10"));
    Form().edt1->setText(QString());
    const Shown shown = WithErrorDisplay([this] { QTest::keyClick(Form().btn1, Qt::Key_Return); });
    EXPECT_EQ(shown.boxes, 1);
    EXPECT_EQ(Announced(heard_), std::vector<QString>{QStringLiteral("Правильный ответ: 84 кг")});
    EXPECT_EQ(Of(Form().lbl4)->text(QAccessible::Name), QStringLiteral("Верно"));
}

// Orca reads no item of a list in Qt's terms: the chosen fuel is in the
// name, which is heard changing before the value.
TEST_F(Form1Accessibility, TheListIsNamedWithItsFuel) {
    QAccessibleInterface* list = Of(Form().cbb1);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("вид топлива: Дров"));
    Form().cbb1->setCurrentIndex(4);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("вид топлива: Киросина"));
    EXPECT_EQ(EventsOf(Form().cbb1), (std::vector<QAccessible::Event>{QAccessible::NameChanged,
                                                                      QAccessible::ValueChanged}));
}

}  // namespace

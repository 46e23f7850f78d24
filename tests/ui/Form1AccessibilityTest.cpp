// The main window as a screen reader meets it through Qt's accessibility
// interfaces: names, descriptions and roles of every control, the tree that
// leads to them and what review keys read. What a check announces, and how
// the fuel list is heard, is each system's (Form1Announcement<system>Test.cpp).
#define QT_STATICPLUGIN
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Form1Hearing.h"
#include "rtl/Exceptions.h"
#include "toolkit/controls/Announcement.h"
#include "toolkit/description/Reader.h"

namespace {

// Where the listening bridge writes; empty while no test listens.
std::vector<Heard>* g_heard = nullptr;

class ListeningBridge : public QAccessibleBridge {
  public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (!g_heard) return;
        QAccessibleInterface* iface = event->accessibleInterface();
        QString text;
        if (event->type() == QAccessible::TextUpdated) {
            text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        } else if (iface) {
            text = iface->text(event->type() == QAccessible::DescriptionChanged
                                   ? QAccessible::Description
                                   : QAccessible::Name);
        }
        QVariant value;
        if (event->type() == QAccessible::ValueChanged) {
            value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        }
        g_heard->push_back({event->type(), event->object(), text,
                            iface ? iface->role() : QAccessible::NoRole, value});
    }
};

}  // namespace

Listening::Listening(std::vector<Heard>& heard) { g_heard = &heard; }
Listening::~Listening() { g_heard = nullptr; }

class ListeningBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "Form1AccessibilityTest.json")

  public:
    QAccessibleBridge* create(const QString&) override {
        auto* bridge = new ListeningBridge;
#if defined(__SANITIZE_ADDRESS__)
        // Qt keeps its bridges to the end of the program and does not free them here.
        __lsan_ignore_object(bridge);
#endif
        return bridge;
    }
};

namespace {

TEST_F(Form1Accessibility, EveryControlHasItsRussianNameDescriptionAndRole) {
    // The sentence is read with the contents of the controls in its gaps, and
    // so is the description of those controls.
    const QString question = QStringLiteral(
        "Сколько Дров нужно сжечь, чтобы нагреть воду массой 1 кг на 1 град. \u0421 ?");
    const struct {
        QObject* object;
        QAccessible::Role role;
        QString name, description;
        bool focusable;
    } cases[] = {
        {&Form(), QAccessible::Window, QStringLiteral("Тепловые явления"),
         QStringLiteral("Упражнение: сколько топлива нужно сжечь, чтобы нагреть воду"), false},
        {Form().lbl1, QAccessible::StaticText, question,
         QStringLiteral("Вопрос задачи: в нём выбирают вид топлива, массу воды и на сколько "
                        "градусов её нагреть"),
         false},
        {Form().lbl2, QAccessible::StaticText, QStringLiteral("Введите ответ:"),
         QStringLiteral("Подпись к полю ответа"), false},
        // Three blanks before the first check: nothing to read.
        {Form().lbl4, QAccessible::StaticText, QString(),
         QStringLiteral("Итог проверки: верно или неверно"), false},
        {Form().lbl5, QAccessible::StaticText, QString(),
         QStringLiteral("Правильный ответ, который показывает проверка"), false},
        {Form().img1, QAccessible::Graphic, QStringLiteral("котелок над костром"),
         QStringLiteral("Рисунок: чёрный котелок висит над горящим костром"), false},
        {Form().btn1, QAccessible::PushButton, QStringLiteral("Проверить"),
         QStringLiteral(
             "Проверяет ваш ответ: показывает правильный ответ и пишет, верно или неверно"),
         true},
        {Form().edt1, QAccessible::EditableText, QStringLiteral("ваш ответ, кг"),
         QStringLiteral("Сколько килограммов топлива нужно сжечь; вводятся только цифры"), true},
        {Form().edt2, QAccessible::EditableText, QStringLiteral("масса воды, кг"), question, true},
        {Form().edt3, QAccessible::EditableText, QStringLiteral("на сколько градусов нагреть"),
         question, true},
    };
    for (const auto& c : cases) {
        const QString what = c.object->objectName();
        QAccessibleInterface* iface = Of(c.object);
        ASSERT_NE(iface, nullptr) << what.toStdString();
        EXPECT_TRUE(iface->isValid()) << what.toStdString();
        EXPECT_EQ(iface->object(), c.object) << what.toStdString();
        EXPECT_EQ(iface->role(), c.role) << what.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), c.name) << what.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Description), c.description) << what.toStdString();
        EXPECT_EQ(iface->state().focusable, c.focusable) << what.toStdString();
        EXPECT_FALSE(iface->state().invisible) << what.toStdString();
    }
    EXPECT_EQ(Of(Form().edt2)->text(QAccessible::Value), QStringLiteral("1"));

    // The list's value is the chosen fuel and its position; value and the
    // quoted sentence follow the choice. Its name is each system's.
    QAccessibleInterface* list = Of(Form().cbb1);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Description), question);
    EXPECT_TRUE(list->state().focusable);
    ASSERT_NE(list->valueInterface(), nullptr);
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("Дров"));
    EXPECT_EQ(list->valueInterface()->maximumValue(), QVariant(5));
    Form().cbb1->setCurrentIndex(4);
    Form().edt2->setText(QStringLiteral("25"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("Киросина"));
    EXPECT_EQ(list->valueInterface()->currentValue(), QVariant(4));
    const QString changed = QStringLiteral(
        "Сколько Киросина нужно сжечь, чтобы нагреть воду массой 25 кг на 1 град. \u0421 ?");
    for (QObject* object : {static_cast<QObject*>(Form().edt2), static_cast<QObject*>(Form().edt3),
                            static_cast<QObject*>(Form().cbb1)}) {
        EXPECT_EQ(Of(object)->text(QAccessible::Description), changed);
        EXPECT_EQ(::NamesHeard(heard_, object, QAccessible::DescriptionChanged).back(), changed);
    }
    EXPECT_EQ(Of(Form().lbl1)->text(QAccessible::Name), changed);
    EXPECT_EQ(NamesHeard(Form().lbl1).back(), changed);
    // A screen reader may choose too.
    list->valueInterface()->setCurrentValue(1);
    EXPECT_EQ(Form().cbb1->ItemIndex(), 1);
    list->valueInterface()->setCurrentValue(6);
    EXPECT_EQ(Form().cbb1->ItemIndex(), 1);
}

TEST_F(Form1Accessibility, TheWindowLeadsToEveryControlInReadingOrder) {
    // Down from the window to the content: the interface whose children are the controls.
    QAccessibleInterface* content = Of(Form().lbl1)->parent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content, Of(Form().btn1)->parent());
    bool reached = false;
    for (QAccessibleInterface* up = content; up; up = up->parent()) {
        if (up->object() == &Form()) reached = true;
        if (reached) break;
        QAccessibleInterface* above = up->parent();
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(above->child(above->indexOfChild(up)), up) << "a broken link above";
    }
    EXPECT_TRUE(reached) << "the content does not lie in the window";

    // The question with its controls, the answer, the check, then the correct
    // answer before the verdict; after a check, the two announcements.
    std::vector<QObject*> order = {Form().lbl1, Form().cbb1, Form().edt2, Form().edt3, Form().lbl2,
                                   Form().edt1, Form().btn1, Form().lbl5, Form().lbl4, Form().img1};
    auto expectChildren = [&] {
        ASSERT_EQ(content->childCount(), static_cast<int>(order.size()));
        for (int i = 0; i < content->childCount(); ++i) {
            QAccessibleInterface* child = content->child(i);
            ASSERT_NE(child, nullptr) << i;
            EXPECT_EQ(child->object(), order[i]) << i;
            EXPECT_EQ(content->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), content) << i;
        }
    };
    expectChildren();
    Form().btn1Click(nullptr);
    for (toolkit::TLabel* label : {Form().lbl4, Form().lbl5}) {
        ASSERT_NE(label->Announced(), nullptr);
        order.push_back(const_cast<toolkit::Announcement*>(label->Announced()));
    }
    expectChildren();
    EXPECT_EQ(Of(order.back())->role(), QAccessible::Notification);

    // A painted control is where it is drawn; a point on a field over the
    // sentence finds the field, a point on the sentence beside it the label.
    const QRect sentence = Form().lbl1->BoundsRect();
    const QPoint origin = Form().Client()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Of(Form().lbl1)->rect(), sentence.translated(origin));
    const QPoint onList = Form().cbb1->mapToGlobal(Form().cbb1->rect().center());
    EXPECT_EQ(content->childAt(onList.x(), onList.y()), Of(Form().cbb1));
    const QPoint onWords = origin + sentence.topLeft() + QPoint(4, sentence.height() / 2);
    EXPECT_EQ(content->childAt(onWords.x(), onWords.y()), Of(Form().lbl1));
    const QPoint onPicture = origin + Form().img1->BoundsRect().center();
    EXPECT_EQ(content->childAt(onPicture.x(), onPicture.y()), Of(Form().img1));

    // A hidden label is reported so.
    Form().lbl2->SetVisible(false);
    EXPECT_TRUE(Of(Form().lbl2)->state().invisible);
}

TEST_F(Form1Accessibility, TheResultsCanBeReviewed) {
    Form().edt2->setText(QStringLiteral("5"));
    Key(Qt::Key_Return);
    const QString answer = QStringLiteral("Правильный ответ: 42 кг");
    EXPECT_EQ(Of(Form().lbl5)->text(QAccessible::Name), answer);
    EXPECT_EQ(Of(Form().lbl4)->text(QAccessible::Name), QStringLiteral("Неверно"));

    // Review keys read the label's text where it is drawn.
    QAccessibleTextInterface* text = Of(Form().lbl5)->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), answer.size());
    EXPECT_EQ(text->text(0, text->characterCount()), answer);
    const QRect drawn = Of(Form().lbl5)->rect();
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(text->characterCount() - 1);
    EXPECT_EQ(first.topLeft(), drawn.topLeft());
    EXPECT_EQ(last.right(), drawn.right());
    EXPECT_EQ(first.height(), drawn.height());
    EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1);
    EXPECT_TRUE(text->characterRect(text->characterCount()).isNull());

    // A new verdict: the text of the label changes as well, the other's not.
    heard_.clear();
    Form().edt1->setText(QStringLiteral("42"));
    Key(Qt::Key_Space);
    EXPECT_EQ(NamesHeard(Form().lbl4), std::vector<QString>{QStringLiteral("Верно")});
    EXPECT_EQ(::NamesHeard(heard_, Form().lbl4, QAccessible::TextUpdated),
              std::vector<QString>{QStringLiteral("Верно")});
    EXPECT_TRUE(NamesHeard(Form().lbl5).empty());
}

std::string WithReplaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A stored name is said instead of the caption, so a new caption is not
// announced; a name or description that is no text fails the reading.
TEST(Form1AccessibilityDescription, AStoredLabelNameReplacesTheCaption) {
    const std::string text = WithReplaced(
        toolkit::FindDescription("TForm1").toStdString(), "    AccessibleDescription = 'Итог",
        "    AccessibleName = 'итог проверки'\n    AccessibleDescription = 'Итог");
    TForm1 form;
    std::vector<Heard> heard;
    {
        const Listening listening(heard);
        form.ApplyDescription(toolkit::ParseDescription(text), 96);
        form.btn1Click(nullptr);
    }
    EXPECT_EQ(form.lbl4->Caption(), QStringLiteral("Неверно"));
    EXPECT_EQ(Of(form.lbl4)->text(QAccessible::Name), QStringLiteral("итог проверки"));
    EXPECT_TRUE(NamesHeard(heard, form.lbl4).empty());
    EXPECT_EQ(form.lbl4->Announced(), nullptr);
    // The captions read from the description are not announced; the check's is.
    EXPECT_EQ(NamesHeard(heard, form.lbl5).size(), 1u);
    EXPECT_EQ(Announced(heard), std::vector<QString>{form.lbl5->Caption()});

    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"    AccessibleName = 'ваш ответ, кг'", "    AccessibleName = 5",
         "Error reading edt1.AccessibleName: Invalid property value"},
        {"    AccessibleName = 'котелок над костром'", "    AccessibleName = True",
         "Error reading img1.AccessibleName: Invalid property value"},
        {"  AccessibleDescription = 'Упражнение: сколько топлива нужно сжечь, чтобы нагреть воду'",
         "  AccessibleDescription = clRed",
         "Error reading Form1.AccessibleDescription: Invalid property value"},
    };
    for (const auto& c : cases) {
        TForm1 damaged;
        std::string message = "no failure";
        try {
            damaged.ApplyDescription(
                toolkit::ParseDescription(
                    WithReplaced(toolkit::FindDescription("TForm1").toStdString(), c.from, c.to)),
                96);
        } catch (const rtl::EReadError& failure) {
            message = failure.Message();
        }
        EXPECT_EQ(message, c.message) << c.to;
    }
}

}  // namespace

Q_IMPORT_PLUGIN(ListeningBridgePlugin)

#include "Form1AccessibilityTest.moc"

// The main window as a screen reader meets it through Qt's accessibility
// interfaces: names, descriptions and roles of every control, the tree that
// leads to them, and what a check announces.
//
// The offscreen platform has no active screen reader, so Qt hands no event to
// an update handler; it still passes every event to the accessibility
// bridges, as it would to a screen reader's. A bridge built into this test
// listens there.
#define QT_STATICPLUGIN
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Form1Fixture.h"
#include "rtl/Exceptions.h"
#include "toolkit/FormBuilder.h"

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;  // the object's accessible name when the event was sent
};

// Where the listening bridge writes; empty while no test listens.
std::vector<Heard>* g_heard = nullptr;

struct Listening {
    explicit Listening(std::vector<Heard>& heard) { g_heard = &heard; }
    ~Listening() { g_heard = nullptr; }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

class ListeningBridge : public QAccessibleBridge {
  public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (!g_heard) return;
        QAccessibleInterface* iface = event->accessibleInterface();
        g_heard->push_back(
            {event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
    }
};

}  // namespace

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

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// What was heard of `object`'s name changing, in order.
std::vector<QString> NamesHeard(const std::vector<Heard>& heard, QObject* object) {
    std::vector<QString> names;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::NameChanged && h.object == object) names.push_back(h.name);
    }
    return names;
}

class Form1Accessibility : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        heard_.clear();  // what building the window sent
    }
    static QObject* Object(toolkit::TControl* control) { return dynamic_cast<QObject*>(control); }
    std::vector<QString> NamesHeard(QObject* object) const { return ::NamesHeard(heard_, object); }

    std::vector<Heard> heard_;
    Listening listening_{heard_};
};

TEST_F(Form1Accessibility, EveryControlHasItsRussianNameDescriptionAndRole) {
    // The sentence is the description of the controls that lie over its gaps.
    const QString question = Form().lbl1->Caption().simplified();
    EXPECT_EQ(question, QStringLiteral("Сколько нужно сжечь, чтобы нагреть воду массой кг на "
                                       "град. \u0421 ?"));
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
        {Form().cbb1, QAccessible::ComboBox, QStringLiteral("вид топлива"), question, true},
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
    // The list's value is the chosen fuel, and follows the choice.
    EXPECT_EQ(Of(Form().cbb1)->text(QAccessible::Value), QStringLiteral("Дров"));
    Form().cbb1->setCurrentIndex(4);
    EXPECT_EQ(Of(Form().cbb1)->text(QAccessible::Value), QStringLiteral("Киросина"));
    EXPECT_EQ(Of(Form().cbb1)->text(QAccessible::Name), QStringLiteral("вид топлива"));
    EXPECT_EQ(Of(Form().edt2)->text(QAccessible::Value), QStringLiteral("1"));
}

TEST_F(Form1Accessibility, TheWindowLeadsToEveryControlInTheOrderOfItsDescription) {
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

    const std::vector<toolkit::TControl*> order = {
        Form().lbl1, Form().lbl2, Form().lbl4, Form().lbl5, Form().img1,
        Form().btn1, Form().edt1, Form().edt2, Form().edt3, Form().cbb1};
    ASSERT_EQ(content->childCount(), static_cast<int>(order.size()));
    for (int i = 0; i < content->childCount(); ++i) {
        QAccessibleInterface* child = content->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->object(), Object(order[i])) << i;
        EXPECT_EQ(content->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), content) << i;
    }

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

TEST_F(Form1Accessibility, ACheckAnnouncesTheTextsItWrites) {
    Form().edt2->setText(QStringLiteral("5"));
    Form().edt1->setText(QStringLiteral("41"));
    ASSERT_EQ(Focused(), Form().btn1);
    Key(Qt::Key_Return);
    const QString answer = QStringLiteral("Правильный ответ: 42 кг");
    ASSERT_EQ(Form().lbl5->Caption(), answer);
    EXPECT_EQ(NamesHeard(Form().lbl5), std::vector<QString>{answer});
    EXPECT_EQ(NamesHeard(Form().lbl4), std::vector<QString>{QStringLiteral("Неверно")});
    EXPECT_EQ(Of(Form().lbl5)->text(QAccessible::Name), answer);
    EXPECT_EQ(Of(Form().lbl4)->text(QAccessible::Name), QStringLiteral("Неверно"));
    // The correct answer first, then the verdict, as the check writes them.
    std::vector<QObject*> labels;
    for (const Heard& h : heard_) {
        if (h.type == QAccessible::NameChanged) labels.push_back(h.object);
    }
    EXPECT_EQ(labels, (std::vector<QObject*>{Form().lbl5, Form().lbl4}));

    // A new verdict is announced; a correct answer that stays is not again.
    heard_.clear();
    Form().edt1->setText(QStringLiteral("42"));
    Key(Qt::Key_Space);
    EXPECT_EQ(NamesHeard(Form().lbl4), std::vector<QString>{QStringLiteral("Верно")});
    EXPECT_TRUE(NamesHeard(Form().lbl5).empty());

    // A failing answer leaves the old verdict, which is not announced.
    heard_.clear();
    Form().edt2->setText(QStringLiteral("10"));
    Form().edt1->setText(QString());
    const Shown shown = WithErrorDisplay([this] { QTest::keyClick(Form().btn1, Qt::Key_Return); });
    EXPECT_EQ(shown.boxes, 1);
    EXPECT_EQ(NamesHeard(Form().lbl5),
              std::vector<QString>{QStringLiteral("Правильный ответ: 84 кг")});
    EXPECT_TRUE(NamesHeard(Form().lbl4).empty());
    EXPECT_EQ(Of(Form().lbl4)->text(QAccessible::Name), QStringLiteral("Верно"));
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
    const std::string text =
        WithReplaced(toolkit::FindDescription("TForm1"), "    AccessibleDescription = 'Итог",
                     "    AccessibleName = 'итог проверки'\n    AccessibleDescription = 'Итог");
    TForm1 form;
    std::vector<Heard> heard;
    {
        const Listening listening(heard);
        toolkit::ApplyDescription(form, toolkit::ParseDescription(text), 96);
        form.btn1Click(nullptr);
    }
    EXPECT_EQ(form.lbl4->Caption(), QStringLiteral("Неверно"));
    EXPECT_EQ(Of(form.lbl4)->text(QAccessible::Name), QStringLiteral("итог проверки"));
    EXPECT_TRUE(NamesHeard(heard, form.lbl4).empty());
    // The captions read from the description are not announced; the check's is.
    EXPECT_EQ(NamesHeard(heard, form.lbl5).size(), 1u);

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
            toolkit::ApplyDescription(damaged,
                                      toolkit::ParseDescription(WithReplaced(
                                          toolkit::FindDescription("TForm1"), c.from, c.to)),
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

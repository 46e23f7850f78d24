// The digit-only rule in the real fields: what typing does, and what keys
// that type nothing, the context menu and Shift+Insert still do.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "Form1Fixture.h"

namespace {

class Form1Keys : public Form1Test {
  protected:
    // edt2 holding "15" with the caret at its end.
    toolkit::TEdit& Field() {
        toolkit::TEdit& field = *Form().edt2;
        field.setFocus(Qt::MouseFocusReason);
        field.setText(QStringLiteral("15"));
        field.setCursorPosition(2);
        return field;
    }
    // The entries of the menu that a right click on the field opens:
    // Undo, Cut, Copy, Paste, Delete, Select All.
    enum MenuEntry { kUndo = 0, kPaste = 3 };
    static QList<QAction*> OpenMenu(QLineEdit& field) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return {};
        QList<QAction*> actions;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) actions << action;
        }
        return actions;
    }
    static void TriggerMenuAction(QLineEdit& field, MenuEntry entry) {
        const QList<QAction*> actions = OpenMenu(field);
        ASSERT_EQ(actions.size(), 6);
        ASSERT_TRUE(actions[entry]->isEnabled()) << entry;
        actions[entry]->trigger();
        QApplication::activePopupWidget()->close();
    }
};

TEST_F(Form1Keys, OnlyDigitsAndBackspaceAreTyped) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    } cases[] = {
        {Qt::Key_0, {}, "150"},
        {Qt::Key_9, {}, "159"},
        {Qt::Key_7, Qt::KeypadModifier, "157"},
        {Qt::Key_Backspace, {}, "1"},
        {Qt::Key_Slash, {}, "15"},
        {Qt::Key_Colon, Qt::ShiftModifier, "15"},
        {Qt::Key_Comma, {}, "15"},
        {Qt::Key_Period, {}, "15"},
        {Qt::Key_Minus, {}, "15"},
        {Qt::Key_Plus, Qt::ShiftModifier, "15"},
        {Qt::Key_Space, {}, "15"},
        {Qt::Key_E, {}, "15"},
        {Qt::Key_Return, {}, "15"},
        {Qt::Key_Escape, {}, "15"},
        {Qt::Key_V, Qt::ControlModifier, "15"},  // Ctrl+V pastes nothing
        {Qt::Key_X, Qt::ControlModifier, "15"},
        {Qt::Key_Left, {}, "15"},
    };
    QApplication::clipboard()->setText(QStringLiteral("12"));
    for (const auto& c : cases) {
        toolkit::TEdit& field = Field();
        QTest::keyClick(&field, c.key, c.modifiers);
        EXPECT_EQ(field.Text(), QString::fromLatin1(c.after)) << "key 0x" << std::hex << c.key;
    }
    // Letters of other alphabets too.
    toolkit::TEdit& field = Field();
    TypeLetters(&field, QStringLiteral("жЖ"));
    EXPECT_EQ(field.Text(), QStringLiteral("15"));
}

TEST_F(Form1Keys, KeysThatTypeNothingKeepTheirEffect) {
    QApplication::clipboard()->setText(QStringLiteral("8,4"));
    toolkit::TEdit& field = Field();
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.Text(), QStringLiteral("5"));
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field.Text(), QStringLiteral("58,4"));  // pasted text is not filtered
    QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(field.selectedText(), QStringLiteral("4"));
    // Ctrl+A selects nothing, Ctrl+Z undoes nothing.
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(field.hasSelectedText());
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.Text(), QStringLiteral("58,4"));
}

// The shortcuts that the entry rule refuses in the field are not offered:
// the entries stand as in a plain edit menu.
TEST_F(Form1Keys, TheContextMenuIsAPlainEditMenu) {
    toolkit::TEdit& field = Field();
    const QList<QAction*> actions = OpenMenu(field);
    QStringList entries;
    for (QAction* action : actions) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        entries << action->text();
    }
    EXPECT_EQ(entries, (QStringList{QLineEdit::tr("&Undo"), QLineEdit::tr("Cu&t"),
                                    QLineEdit::tr("&Copy"), QLineEdit::tr("&Paste"),
                                    QLineEdit::tr("Delete"), QLineEdit::tr("Select All")}));
    QApplication::activePopupWidget()->close();
}

TEST_F(Form1Keys, TheContextMenusPasteAndUndoWork) {
    QApplication::clipboard()->setText(QStringLiteral("12"));
    toolkit::TEdit& field = Field();
    TriggerMenuAction(field, kPaste);
    EXPECT_EQ(field.Text(), QStringLiteral("1512"));
    TriggerMenuAction(field, kUndo);
    EXPECT_EQ(field.Text(), QStringLiteral("15"));
}

TEST_F(Form1Keys, TabSelectsTheWholeFieldAndAClickDoesNot) {
    Form().btn1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Form().btn1, Qt::Key_Tab);
    ASSERT_EQ(Focused(), Form().edt1);
    EXPECT_EQ(Form().edt1->selectedText(), QStringLiteral("0"));
    QTest::keyClick(Form().edt1, Qt::Key_7);  // typing replaces it
    EXPECT_EQ(Form().edt1->Text(), QStringLiteral("7"));
    // No tab character enters the field: Tab moves on.
    QTest::keyClick(Form().edt1, Qt::Key_Tab);
    EXPECT_EQ(Focused(), Form().edt2);
    EXPECT_EQ(Form().edt1->Text(), QStringLiteral("7"));
    // The arrow keys of the button select as Tab does.
    Form().btn1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Form().btn1, Qt::Key_Left);
    Form().btn1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Form().btn1, Qt::Key_Right);
    EXPECT_EQ(Form().edt1->selectedText(), QStringLiteral("7"));
    // A click puts the caret where it lands and selects nothing.
    QTest::mouseClick(Form().edt3, Qt::LeftButton, {}, QPoint(30, 13));
    ASSERT_EQ(Focused(), Form().edt3);
    EXPECT_FALSE(Form().edt3->hasSelectedText());
}

// No field limits the length of its text, and a megabyte pasted into one
// comes back in the error display's message, which the box shortens.
TEST_F(Form1Keys, PastedTextsOfAnyLengthStayWhole) {
    toolkit::TEdit& field = Field();
    const QString longer(40000, QLatin1Char('3'));  // beyond Qt's default of 32767
    QApplication::clipboard()->setText(longer);
    field.selectAll();
    TriggerMenuAction(field, kPaste);
    EXPECT_EQ(field.Text(), longer);

    const QString megabyte(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(megabyte);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(field.Text(), megabyte);
    const Shown shown = WithErrorDisplay([this] { Form().btn1->click(); });
    EXPECT_EQ(shown.boxes, 1);
    const QString end = QStringLiteral("' is not a valid floating point value.");
    EXPECT_TRUE(shown.text.startsWith(QLatin1Char('\'') + QString(499, QLatin1Char('7'))))
        << shown.text.left(20).toStdString();
    EXPECT_TRUE(shown.text.endsWith(QString(500 - end.size(), QLatin1Char('7')) + end))
        << shown.text.right(60).toStdString();
    EXPECT_EQ(shown.text.size(), 1001);
    EXPECT_EQ(shown.text.at(500), QChar(0x2026));
}

}  // namespace

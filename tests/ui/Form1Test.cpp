// The main window as the pupil meets it: layout, colours and fonts, focus and
// keys on the button, the check with its labels, scrolling, the error display.
#include <QAbstractItemView>
#include <QFontDatabase>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "Form1Fixture.h"
#include "rtl/FormatSettings.h"
#include "toolkit/graphics/TColor.h"

namespace {

// Places are checked in the coordinates of the form's content, which scrolling does not shift. The
// checks that hold with whatever font the system gives come first, and the sizes that need
// Tahoma's advances stand behind the skip at the end.
TEST_F(Form1Test, EveryControlHasItsStoredPlace) {
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Тепловые явления"));
    // No icon of its own: the application's MAINICON, 32 by 32.
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    // Equal cache keys mean that both icons share the same data, so the form falls back on the
    // application's icon and holds no copy or substitute.
    EXPECT_EQ(Form().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    // Without a window manager there is no frame: the client area is the frame's size.
    EXPECT_EQ(Form().frameGeometry(), QRect(197, 121, 785, 387));
    // Each rectangle is left, top, width, height. img1 and edt3 both end at 705 (560 + 145 and 664
    // + 41), and img1 and btn1 both end at 297 (144 + 153 and 272 + 25). The scrolling tests below
    // count on these sums, so a place changed here must be changed there too.
    const struct {
        toolkit::TControl* control;
        QRect bounds;
    } cases[] = {
        {Form().img1, {560, 144, 145, 153}}, {Form().btn1, {16, 272, 153, 25}},
        {Form().edt1, {152, 216, 97, 27}},   {Form().edt2, {556, 32, 45, 27}},
        {Form().edt3, {664, 32, 41, 27}},    {Form().cbb1, {88, 32, 97, 27}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.control->BoundsRect(), c.bounds) << c.control->Name();
    // Labels keep their corner and take the size of their text.
    EXPECT_EQ(Form().lbl1->BoundsRect().topLeft(), QPoint(8, 32));
    EXPECT_EQ(Form().lbl2->BoundsRect().topLeft(), QPoint(24, 216));
    EXPECT_EQ(Form().lbl4->BoundsRect().topLeft(), QPoint(280, 225));
    EXPECT_EQ(Form().lbl5->BoundsRect().topLeft(), QPoint(200, 276));
    // The skip ends the test here, but a failure in the lines above still counts as one.
    if (!HaveTahoma()) GTEST_SKIP() << "no Tahoma: label sizes depend on the substitute";
    // Before the first check lbl4 and lbl5 each hold three blanks, five whole pixels apiece: 3 * 5
    // = 15.
    EXPECT_EQ(Form().lbl4->BoundsRect().size(), QSize(15, 19));  // three blanks
    EXPECT_EQ(Form().lbl5->BoundsRect().size(), QSize(15, 19));  // not the stored 25 by 20
    // The other labels' widths follow their texts (Form1Layout); one line high.
    EXPECT_EQ(Form().lbl1->BoundsRect().height(), 19);
    EXPECT_EQ(Form().lbl2->BoundsRect().height(), 19);
}

// The controls whose font is bold or not black are the ones that do not take the parent's font;
// the black regular ones do. The flag is checked beside the values, because equal values alone
// could not tell an inherited font from an own one.
TEST_F(Form1Test, ColoursAndFontsAreTheStoredOnes) {
    EXPECT_EQ(toolkit::ToQColor(Form().Color()), QColor(0xC0, 0xDC, 0xC0));
    const struct {
        toolkit::TControl* control;
        bool bold;
        QColor color;
        bool parentFont;
    } fonts[] = {
        {Form().lbl1, true, Qt::black, false},
        {Form().lbl2, false, Qt::black, true},
        {Form().lbl4, false, QColor(255, 0, 0), false},
        {Form().lbl5, false, QColor(128, 0, 0), false},
        {Form().btn1, false, Qt::black, true},
        {Form().edt1, false, Qt::black, true},
        {Form().edt2, true, Qt::black, false},
        {Form().edt3, true, Qt::black, false},
        {Form().cbb1, false, Qt::black, true},
    };
    for (const auto& c : fonts) {
        const toolkit::TFont& font = c.control->Font();
        EXPECT_EQ(font.name, QStringLiteral("Tahoma")) << c.control->Name();
        EXPECT_EQ(font.height, -16) << c.control->Name();
        EXPECT_EQ(font.bold, c.bold) << c.control->Name();
        EXPECT_EQ(font.color, c.color) << c.control->Name();
        EXPECT_EQ(c.control->ParentFont(), c.parentFont) << c.control->Name();
    }
    // What Qt draws with follows: bold fields, regular list.
    EXPECT_TRUE(Form().edt2->font().bold());
    EXPECT_FALSE(Form().cbb1->font().bold());
    // The sign turns over on the way to Qt: a stored height of -16 becomes a pixel size of 16.
    EXPECT_EQ(Form().edt2->font().pixelSize(), 16);
    // lbl4 has a colour of its own, equal to the window's.
    EXPECT_FALSE(Form().lbl4->ParentColor());
    EXPECT_EQ(Form().lbl4->Color(), toolkit::clMoneyGreen);
    EXPECT_TRUE(Form().lbl5->ParentColor());
    // The window's green must not reach the entry fields, so their ground is compared with the
    // application's palette and not with a fixed colour.
    EXPECT_EQ(Form().edt1->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    const QImage shot = Form().grab().toImage();
    // The spot lies below the row of fields, which ends at 32 + 27 = 59, and above the picture,
    // which begins at 144.
    EXPECT_EQ(shot.pixelColor(400, 120), QColor(0xC0, 0xDC, 0xC0));  // an empty spot
}

// Key() sends to whatever has the focus, so each step starts where the last one landed. The order
// begins after the button and ends on it: five Tabs go once round, and Shift+Tab then steps back
// from the button to the list.
TEST_F(Form1Test, TabOrderAndTheButtonsArrowKeys) {
    EXPECT_EQ(Focused(), Form().btn1);
    QWidget* const order[] = {Form().edt1, Form().edt2, Form().edt3, Form().cbb1, Form().btn1};
    for (QWidget* next : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next) << next->objectName().toStdString();
    }
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Form().cbb1);
    const struct {
        Qt::Key key;
        QWidget* lands;
    } arrows[] = {{Qt::Key_Right, Form().edt1},
                  {Qt::Key_Down, Form().edt1},
                  {Qt::Key_Left, Form().cbb1},
                  {Qt::Key_Up, Form().cbb1}};
    for (const auto& arrow : arrows) {
        // The arrow before has taken the focus away, and the arrows are tested as keys of the
        // button, so it gets the focus back each time.
        Form().btn1->setFocus(Qt::OtherFocusReason);
        Key(arrow.key);
        EXPECT_EQ(Focused(), arrow.lands) << arrow.key;
    }
}

// The expected verdicts alternate between right and wrong. A press that ran nothing would leave
// the verdict of the case before, or the first blanks, and fail.
TEST_F(Form1Test, EnterSpaceAndClickOnTheButtonRunTheCheck) {
    Form().edt2->setText(QStringLiteral("5"));
    // "042" counts as right, so the answer is compared as a number and not as text.
    const struct {
        const char* how;
        std::function<void()> press;
        const char* answer;
        const char* verdict;
    } cases[] = {
        {"Enter", [this] { QTest::keyClick(Form().btn1, Qt::Key_Return); }, "42", "Верно"},
        {"keypad Enter",
         [this] { QTest::keyClick(Form().btn1, Qt::Key_Enter, Qt::KeypadModifier); }, "41",
         "Неверно"},
        {"Space", [this] { QTest::keyClick(Form().btn1, Qt::Key_Space); }, "042", "Верно"},
        {"click", [this] { QTest::mouseClick(Form().btn1, Qt::LeftButton); }, "0", "Неверно"},
    };
    for (const auto& c : cases) {
        Form().edt1->setText(QString::fromUtf8(c.answer));
        Form().btn1->setFocus();
        c.press();
        // The sentence is the same in all four cases, since it depends on the fuel and the mass
        // and not on the pupil's answer.
        EXPECT_EQ(Form().lbl5->Caption(), QStringLiteral("Правильный ответ: 42 кг")) << c.how;
        EXPECT_EQ(Form().lbl4->Caption(), QString::fromUtf8(c.verdict)) << c.how;
    }
}

// With the fields as loaded a check would go through and replace both captions, so the three
// blanks at the end prove that none of these keys started one.
TEST_F(Form1Test, EnterElsewhereAndModifiedEnterRunNothing) {
    Form().btn1->setFocus();
    QTest::keyClick(Form().btn1, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(Form().btn1, Qt::Key_Escape);
    for (QWidget* target :
         {static_cast<QWidget*>(Form().edt1), static_cast<QWidget*>(Form().cbb1)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    }
    EXPECT_EQ(Form().lbl4->Caption(), QStringLiteral("   "));
    EXPECT_EQ(Form().lbl5->Caption(), QStringLiteral("   "));
    EXPECT_EQ(Form().edt1->Text(), QStringLiteral("0"));
}

TEST_F(Form1Test, TheCheckReadsTheChosenFuel) {
    Form().cbb1->setFocus();
    TypeLetters(Form().cbb1, QStringLiteral("у"));  // the first item beginning with it
    EXPECT_EQ(Form().cbb1->ItemIndex(), 1);
    EXPECT_EQ(Form().cbb1->count(), 6);
    // The list may show eight items and holds six, so it can open without scrolling.
    EXPECT_EQ(Form().cbb1->maxVisibleItems(), 8);
    EXPECT_FALSE(Form().cbb1->isEditable());
    Form().cbb1->showPopup();  // all six items in view, each one line of the font high
    QAbstractItemView* list = Form().cbb1->view();
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(list->visualRect(list->model()->index(row, 0)).height(), 19) << row;
    }
    // Six rows of 19 pixels need 114.
    EXPECT_GE(list->viewport()->height(), 6 * 19);
    Form().cbb1->hidePopup();
    // Item 1 asks for 6 kg at the mass that the form loads with, so the sentence and the verdict
    // both show that the check read the item chosen by the letter.
    Form().edt1->setText(QStringLiteral("6"));
    QTest::mouseClick(Form().btn1, Qt::LeftButton);
    EXPECT_EQ(Form().lbl5->Caption(), QStringLiteral("Правильный ответ: 6 кг"));
    EXPECT_EQ(Form().lbl4->Caption(), QStringLiteral("Верно"));
}

// The verdict goes from three blanks to "Неверно" and then to the shorter "Верно", so the label
// has to shrink as well as grow.
TEST_F(Form1Test, ResultLabelsResizeToTheirTexts) {
    const QRect before = Form().lbl4->BoundsRect();
    QTest::mouseClick(Form().btn1, Qt::LeftButton);  // "Неверно"
    const QRect wrong = Form().lbl4->BoundsRect();
    Form().edt1->setText(QStringLiteral("8"));
    Form().cbb1->setCurrentIndex(1);
    // Item 1 with a mass of 4 makes 24 the right answer.
    Form().edt2->setText(QStringLiteral("4"));
    Form().edt1->setText(QStringLiteral("24"));
    QTest::mouseClick(Form().btn1, Qt::LeftButton);  // "Верно"
    const QRect right = Form().lbl4->BoundsRect();
    EXPECT_EQ(Form().lbl4->Caption(), QStringLiteral("Верно"));
    EXPECT_GT(wrong.width(), before.width());
    EXPECT_LT(right.width(), wrong.width());
    // Only the width may follow the text: the corner stays, and the label remains one line high.
    for (const QRect& r : {wrong, right}) {
        EXPECT_EQ(r.topLeft(), before.topLeft());
        EXPECT_EQ(r.height(), before.height());
    }
    // A long sentence reaches out to the right.
    const int shortSentence = Form().lbl5->BoundsRect().width();
    // A mass of twelve digits gives a long answer. The sentence must grow by more than 50 pixels
    // while its left edge stays at 200.
    Form().edt2->setText(QStringLiteral("123456789012"));
    QTest::mouseClick(Form().btn1, Qt::LeftButton);
    const QRect sentence = Form().lbl5->BoundsRect();
    EXPECT_EQ(sentence.topLeft(), QPoint(200, 276));
    EXPECT_GT(sentence.width(), shortSentence + 50);
}

TEST_F(Form1Test, HorizontalBarOnlyWhileTheClientIsNarrowerThanTheContent) {
    QScrollBar* bar = Form().ScrollBox()->horizontalScrollBar();
    const int extent = Form().ContentExtent().width();
    // QRect::right() is the last column inside, hence the 1 added. Column 704 is the last of img1
    // and edt3; the larger of the two is taken because the sentence's width depends on the font.
    EXPECT_EQ(extent, std::max(Form().lbl1->BoundsRect().right(), 704) + 1);
    EXPECT_EQ(Form().ContentExtent().height(), 297);  // img1 and btn1 end there
    // At the stored size the bar shows exactly when the sentence is wider than it.
    EXPECT_EQ(bar->isVisible(), extent > Form().width());
    // One pixel too narrow brings the bar, and the exact extent below takes it away again, so the
    // limit itself still counts as wide enough. Events are processed after each resize because the
    // bars follow the new size only then.
    Form().resize(extent - 1, Form().height());
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(Form().ScrollBox()->verticalScrollBar()->isVisible());
    Form().resize(extent, Form().height());
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    // One pixel less than the content's 297.
    Form().resize(extent, 296);
    QApplication::processEvents();
    EXPECT_TRUE(Form().ScrollBox()->verticalScrollBar()->isVisible());
}

// The wheel over the closed fuel list changes the fuel only while the list
// has the focus; otherwise the list leaves the wheel to the window, whose
// content it scrolls.
TEST_F(Form1Test, TheWheelChangesTheFuelOnlyInTheFocusedList) {
    // Sends one notch of the wheel towards the user (-120) straight to the list and tells whether
    // the event was accepted.
    auto wheel = [this] {
        const QPoint at(20, 10);
        QWheelEvent event(at, Form().cbb1->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form().cbb1, &event);
        return event.isAccepted();
    };
    // The first half means something only while the focus is elsewhere; the window opens with it
    // on the button.
    ASSERT_NE(Focused(), Form().cbb1);
    EXPECT_FALSE(wheel());
    EXPECT_EQ(Form().cbb1->ItemIndex(), 0);
    Form().cbb1->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(wheel());
    EXPECT_EQ(Form().cbb1->ItemIndex(), 1);
}

TEST_F(Form1Test, AFocusedControlOutOfViewIsScrolledJustIntoIt) {
    // At this width edt3 lies wholly outside, and edt2, which ends at 556 + 45 = 601, sticks out
    // by a pixel.
    Form().resize(600, 387);
    QApplication::processEvents();
    QScrollBar* bar = Form().ScrollBox()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);
    Form().edt1->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // edt3: 664 to 705, beyond 600
    ASSERT_EQ(Focused(), Form().edt3);
    const int viewport = Form().ScrollBox()->viewport()->width();
    // The bar moves just far enough for edt3's right edge to meet the viewport's: with a viewport
    // 600 wide, 705 - 600 = 105.
    EXPECT_EQ(bar->value(), 705 - viewport);
    // Scrolling moves the controls together and changes nothing else.
    EXPECT_EQ(Form().edt3->BoundsRect().topLeft(), QPoint(664, 32));
    // With the same 105 the field stands at 664 - 105 = 559 in the window and ends at 600.
    EXPECT_EQ(Form().edt3->mapTo(&Form(), QPoint(0, 0)).x(), 664 - bar->value());
}

// Three checks fail at different points, and what each leaves in the labels shows how far it came.
// The order of the cases matters: each compares with captions left by those before it.
TEST_F(Form1Test, AFailedCheckShowsTheErrorDisplayAndRunsOn) {
    // A check that goes through first gives both labels texts that a failed one could spoil.
    Form().edt1->setText(QStringLiteral("0"));
    QTest::mouseClick(Form().btn1, Qt::LeftButton);
    const QString verdict = Form().lbl4->Caption();
    const QString sentence = Form().lbl5->Caption();
    Form().edt2->setText(QString());
    const Shown shown =
        WithErrorDisplay([this] { QTest::mouseClick(Form().btn1, Qt::LeftButton); });
    EXPECT_EQ(shown.boxes, 1);
    EXPECT_EQ(shown.text, QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(shown.caption, QStringLiteral("ui_tests"));  // the title from this program's name
    EXPECT_EQ(shown.icon, BoxIcon::Critical);
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_TRUE(shown.applicationModal);
    // A bad mass changes neither label; the focus is back on the button.
    EXPECT_EQ(Form().lbl4->Caption(), verdict);
    EXPECT_EQ(Form().lbl5->Caption(), sentence);
    // Qt reports no focus widget while no window of the program is active, so the window must be
    // active again after the box closes before the focus is read.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    EXPECT_EQ(Focused(), Form().btn1);

    // A bad answer: the new sentence is there, the old verdict stays.
    Form().edt2->setText(QStringLiteral("5"));
    // setText() goes round the rule that only digits can be typed, which is how a letter gets into
    // the field.
    Form().edt1->setText(QStringLiteral("x"));
    const Shown answer = WithErrorDisplay([this] { QTest::keyClick(Form().btn1, Qt::Key_Space); });
    EXPECT_EQ(answer.text, QStringLiteral("'x' is not a valid floating point value."));
    // The sentence is written before the answer is read, so it is new although the check failed.
    EXPECT_EQ(Form().lbl5->Caption(), QStringLiteral("Правильный ответ: 42 кг"));
    EXPECT_EQ(Form().lbl4->Caption(), verdict);

    // Overflow at the correct answer.
    Form().cbb1->setCurrentIndex(2);
    // Each number, 1e200, still fits a double, whose largest value is about 1.8e308; their
    // product, 1e400, does not.
    Form().edt2->setText(QStringLiteral("1") + QString(200, QLatin1Char('0')));
    Form().edt3->setText(QStringLiteral("1") + QString(200, QLatin1Char('0')));
    const Shown overflow =
        WithErrorDisplay([this] { QTest::keyClick(Form().btn1, Qt::Key_Return); });
    EXPECT_EQ(overflow.text, QStringLiteral("Floating point overflow."));
    // The overflow comes before the sentence is written, so the one from the case before is still
    // there.
    EXPECT_EQ(Form().lbl5->Caption(), QStringLiteral("Правильный ответ: 42 кг"));

    // The window works as before.
    Form().edt2->setText(QStringLiteral("5"));
    Form().edt3->setText(QStringLiteral("1"));
    Form().cbb1->setCurrentIndex(0);
    // The right answer is used because the verdict kept through the failures was the wrong one:
    // "Верно" can come only from a new check.
    Form().edt1->setText(QStringLiteral("42"));
    QTest::keyClick(Form().btn1, Qt::Key_Return);
    EXPECT_EQ(Form().lbl4->Caption(), QStringLiteral("Верно"));
}

TEST_F(Form1Test, ResultTextsAreDrawnInTheirColours) {
    QTest::mouseClick(Form().btn1, Qt::LeftButton);
    QApplication::processEvents();
    // The client is grabbed, not the form, so that the labels' bounds serve as pixel coordinates
    // of the image.
    const QImage shot = Form().Client()->grab().toImage();
    // Only pixels of exactly this colour count. Smoothed edges of letters blend with the ground
    // and drop out, so the tests below ask for a modest number of pixels and not for a share of
    // the area.
    auto count = [&shot](const QRect& area, const QColor& color) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += shot.pixelColor(x, y) == color;
        }
        return found;
    };
    EXPECT_GT(count(Form().lbl4->BoundsRect(), QColor(255, 0, 0)), 20);
    EXPECT_GT(count(Form().lbl5->BoundsRect(), QColor(128, 0, 0)), 20);
    // The two reds must not mix: a sentence drawn in the verdict's colour would show here.
    EXPECT_EQ(count(Form().lbl5->BoundsRect(), QColor(255, 0, 0)), 0);
}

}  // namespace

// A small form built from a description of its own: the content extent and
// its scroll bars, the painting order, binding by name, and the failures of
// descriptions that cannot be read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <span>
#include <string>

#include "rtl/Exceptions.h"
#include "tests/MessageBoxWatch.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/description/Reader.h"
#include "toolkit/graphics/GraphicClasses.h"

namespace {

class TTestForm : public toolkit::TForm {
  public:
    const char* ClassName() const override { return "TTestForm"; }

    toolkit::TLabel* back = nullptr;
    toolkit::TLabel* front = nullptr;
    toolkit::TEdit* box = nullptr;
    toolkit::TButton* go = nullptr;
    int clicks = 0;

    std::vector<PublishedHandler> PublishedHandlers() override {
        return {{"goClick", toolkit::TNotifyEvent([this](QObject*) { ++clicks; })},
                {"boxKeyPress", toolkit::TKeyPressEvent([](QObject*, char32_t& key) {
                     if (key == U'x') key = 0;
                 })}};
    }
    std::vector<PublishedField> PublishedFields() override {
        return {{"back", &back}, {"front", &front}, {"box", &box}, {"go", &go}};
    }
};

const char* const kDescription = R"(object Form: TTestForm
  Left = 10
  Top = 20
  Width = 400
  Height = 300
  Caption = 'Test'
  Color = clMoneyGreen
  Font.Height = -16
  Font.Name = 'Tahoma'
  PixelsPerInch = 96
  TextHeight = 19
  object back: TLabel
    Left = 10
    Top = 10
    Caption = 'WWWWWWWW'
    Color = clRed
    ParentColor = False
  end
  object front: TLabel
    Left = 20
    Top = 10
    Caption = '  '
    Color = clBlue
    ParentColor = False
  end
  object box: TEdit
    Left = 100
    Top = 100
    Width = 150
    Height = 50
    TabOrder = 1
    OnKeyPress = boxKeyPress
  end
  object go: TButton
    Left = 10
    Top = 250
    Width = 80
    Height = 25
    TabOrder = 0
    OnClick = goClick
  end
end
)";

std::unique_ptr<TTestForm> Build(const std::string& text, int dpi = 96) {
    auto form = std::make_unique<TTestForm>();
    form->ApplyDescription(toolkit::ParseDescription(text), dpi);
    return form;
}

// The text with the first `from` replaced by `to`.
std::string Damaged(const std::string& from, const std::string& to) {
    std::string text = kDescription;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ShownForm : public testing::Test {
  protected:
    void SetUp() override {
        form_ = Build(kDescription);
        form_->show();
        QApplication::processEvents();
    }
    // Shows the client area at `size` and reports which bars are visible.
    std::pair<bool, bool> BarsAt(QSize size) {
        form_->resize(size);
        QApplication::processEvents();
        return {form_->ScrollBox()->horizontalScrollBar()->isVisible(),
                form_->ScrollBox()->verticalScrollBar()->isVisible()};
    }
    std::unique_ptr<TTestForm> form_;
};

TEST_F(ShownForm, ContentExtentIsTheLargestEdgeOfTheVisibleControls) {
    EXPECT_EQ(form_->ContentExtent(), QSize(250, 275));  // box's right, go's bottom
    form_->go->SetVisible(false);
    EXPECT_EQ(form_->ContentExtent(), QSize(250, 127));  // box: one line plus border high
    form_->box->move(300, 100);
    EXPECT_EQ(form_->ContentExtent(), QSize(450, 127));
    // A label that grows with its text can enlarge it.
    form_->front->SetCaption(QString(200, QLatin1Char('W')));
    EXPECT_EQ(form_->ContentExtent().width(), form_->front->BoundsRect().right() + 1);
    EXPECT_GT(form_->ContentExtent().width(), 450);
}

TEST_F(ShownForm, ScrollBarsAppearExactlyWhenTheClientIsSmaller) {
    EXPECT_EQ(BarsAt(QSize(400, 300)), std::make_pair(false, false));
    EXPECT_EQ(BarsAt(QSize(249, 300)), std::make_pair(true, false));
    EXPECT_EQ(BarsAt(QSize(250, 300)), std::make_pair(false, false));
    EXPECT_EQ(BarsAt(QSize(400, 274)), std::make_pair(false, true));
    EXPECT_EQ(BarsAt(QSize(400, 275)), std::make_pair(false, false));
    EXPECT_EQ(BarsAt(QSize(100, 100)), std::make_pair(true, true));
    EXPECT_EQ(BarsAt(QSize(400, 300)), std::make_pair(false, false));
}

TEST_F(ShownForm, LaterLabelsPaintOverEarlierOnesAndWindowsLieAbove) {
    form_->front->SetCaption(QStringLiteral("W"));
    form_->box->move(15, 12);
    QApplication::processEvents();
    const QImage content = form_->Client()->grab().toImage();
    const QRect back = form_->back->BoundsRect();
    const QRect front = form_->front->BoundsRect();
    EXPECT_EQ(back.height(), 19);
    // Each label fills its own rectangle with its colour before its text.
    EXPECT_EQ(content.pixelColor(back.right(), back.top()), QColor(255, 0, 0));
    EXPECT_EQ(content.pixelColor(front.right(), front.top()), QColor(0, 0, 255));
    // The field covers both labels where it lies.
    EXPECT_EQ(content.pixelColor(back.left() + 7, back.bottom()),
              form_->box->grab().toImage().pixelColor(2, back.bottom() - 12));
    // Beyond the content: the form's colour.
    ASSERT_LT(form_->ContentExtent().width(), 390);
    EXPECT_EQ(form_->grab().toImage().pixelColor(390, 290), QColor(0xC0, 0xDC, 0xC0));
}

TEST_F(ShownForm, HandlersAndFieldsAreBoundByName) {
    ASSERT_NE(form_->go, nullptr);
    form_->go->click();
    EXPECT_EQ(form_->clicks, 1);
    form_->box->setFocus();
    form_->box->setText(QString());
    for (const char* typed : {"a", "x", "b"}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromLatin1(typed));
        QApplication::sendEvent(form_->box, &press);
    }
    EXPECT_EQ(form_->box->Text(), QStringLiteral("ab"));
    // Tab order as stored, not as created.
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->go->setFocus();
    QTest::keyClick(form_->go, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->box);
    QTest::keyClick(form_->box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->go);
}

TEST(FormFields, AutoSelectOffKeepsTheCaretOnTab) {
    for (const bool autoSelect : {true, false}) {
        const auto form = Build(Damaged(
            "    TabOrder = 1\n",
            autoSelect ? "    TabOrder = 1\n" : "    TabOrder = 1\n    AutoSelect = False\n"));
        form->box->setText(QStringLiteral("123"));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->go->setFocus();
        QTest::keyClick(form->go, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form->box);
        EXPECT_EQ(form->box->hasSelectedText(), autoSelect);
    }
}

TEST(FormDescription, FailuresNameTheObjectAndTheProperty) {
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"    Caption = 'WWWWWWWW'", "    Colour = clRed",
         "Error reading back.Colour: Property Colour does not exist"},
        {"    Left = 100", "    Left = 'far'", "Error reading box.Left: Invalid property value"},
        {"    Color = clBlue", "    Color = clNoSuchColour",
         "Error reading front.Color: Invalid property value"},
        {"    OnClick = goClick", "    OnClick = stopClick",
         "Error reading go.OnClick: Invalid property value"},
        {"    OnKeyPress = boxKeyPress", "    OnKeyPress = goClick",
         "Error reading box.OnKeyPress: Invalid property value"},
        {"  Font.Height = -16", "  Font.Weight = 700",
         "Error reading Form.Font.Weight: Property Font.Weight does not exist"},
        {"  TextHeight = 19", "  TextHeight = 0",
         "Error reading Form.TextHeight: Invalid property value"},
        {"object go: TButton", "object go: TSpeedButton",
         "Error reading go: Class TSpeedButton not found"},
        {"object go: TButton", "object go: TLabel",
         "Error reading go: Invalid class type TLabel for the field"},
        {"object front: TLabel", "object back: TLabel",
         "Error reading back: A component named back already exists"},
        {"object go: TButton", "object stop: TButton",
         "Error reading Form: Component go not found"},
        {"object Form: TTestForm", "object Form: TOtherForm",
         "Error reading Form: Invalid stream format: TOtherForm is not TTestForm"},
    };
    for (const auto& c : cases) {
        try {
            Build(Damaged(c.from, c.to));
            ADD_FAILURE() << "no failure for " << c.to;
        } catch (const rtl::EReadError& failure) {
            EXPECT_EQ(failure.Message(), c.message);
        }
    }
}

TEST(FormDescription, MissingResourceNamesTheClass) {
    try {
        toolkit::FindDescription("TNoSuchForm");
        ADD_FAILURE() << "found a description that does not exist";
    } catch (const rtl::EResNotFound& failure) {
        EXPECT_STREQ(failure.what(), "Resource TNoSuchForm not found");
    }
    // A form without a description of its own fails the same way.
    TTestForm form;
    EXPECT_THROW(form.Load(), rtl::EResNotFound);
}

// While a form is built its font stands in for the application's; whether
// the building ends well or fails, the application's font is as it was.
TEST(FormDescription, LoadingLeavesTheApplicationFontAsItWas) {
    const QFont before = QApplication::font();
    ASSERT_NE(before.family(), QStringLiteral("Tahoma"));
    {
        const auto form = Build(kDescription);
        EXPECT_EQ(QApplication::font(), before);
        EXPECT_EQ(form->box->font().family(), form->Font().ToQFont().family());
        EXPECT_EQ(form->box->font().pixelSize(), 16);
    }
    EXPECT_THROW(Build(Damaged("    Left = 100", "    Left = 'far'")), rtl::EReadError);
    EXPECT_EQ(QApplication::font(), before);
}

TEST(FormDescription, ScalesControlsAndOwnFontsByTheLineOfTheWindowFont) {
    const auto form = Build(kDescription, 120);
    // The window font grows with the resolution: -16 at 96 is -20 at 120.
    EXPECT_EQ(form->Font().height, -20);
    // Tahoma's line is then 24 instead of 19: every edge follows that ratio.
    EXPECT_EQ(form->go->BoundsRect(), QRect(13, 316, 101, 31));  // 10,250,80,25 * 24/19
    // The field's height follows its font, not the scaled stored height.
    EXPECT_EQ(form->box->BoundsRect().height(), 24 + 8);
    // The window's own place and size are never scaled.
    EXPECT_EQ(form->geometry(), QRect(10, 20, 400, 300));
}

// A graphic that fails whenever it is drawn, as a damaged JPEG stream does.
class FailingGraphic : public toolkit::TGraphic {
  public:
    int Width() const override { return 10; }
    int Height() const override { return 10; }
    void Draw(QPainter&, const QRect&) override {
        ++draws;
        throw rtl::EJPEG("JPEG error #1");
    }
    void ReadData(std::span<const std::uint8_t>) override {}
    static inline int draws = 0;
};

TEST(FormPainting, AFailingPaintGoesToTheErrorDisplayAfterThePaint) {
    toolkit::RegisterFileFormat("fail", "Failing", "TFailing", [] {
        return std::unique_ptr<toolkit::TGraphic>(new FailingGraphic);
    });
    // The block: class-name length 8, "TFailing".
    const auto form = Build(Damaged("  object go: TButton", R"(  object picture: TImage
    Left = 300
    Top = 10
    Width = 20
    Height = 20
    Picture.Data = {08544661696C696E67}
  end
  object go: TButton)"));
    const Shown shown = WhileRunning([&form] {
        form->show();
        QApplication::processEvents();
        form->Client()->repaint();
        QApplication::processEvents();
    });
    toolkit::UnregisterGraphicClass("TFailing");
    EXPECT_GE(FailingGraphic::draws, 1);
    EXPECT_GE(shown.boxes, 1);
    EXPECT_EQ(shown.text, QStringLiteral("JPEG error #1."));
    // The rest of the window is painted all the same.
    EXPECT_EQ(form->grab().toImage().pixelColor(390, 290), QColor(0xC0, 0xDC, 0xC0));
}

}  // namespace

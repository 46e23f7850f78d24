// The question as its layout means it: texts set with whole-pixel advances,
// the fuel list and the two fields in the sentence's runs of blanks, the
// horizontal bar at the stored size, and a bold that shows. The same tests
// run once more under a fontconfig file that asks for full hinting, which
// must change nothing here.
#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "Form1Fixture.h"
#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/TColor.h"

namespace {

const QColor kWindowColour(0xC0, 0xDC, 0xC0);

// The sum of the face's design advances, each rounded to a pixel, read
// straight from the face that the system gives for `font`.
int WholePixelWidth(const toolkit::TFont& font, const QString& text) {
    QFont face(font.name);
    face.setPixelSize(-font.height);
    face.setBold(font.bold);
    const QRawFont raw = QRawFont::fromFont(face);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    int width = 0;
    for (const QPointF advance : raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics)) {
        width += static_cast<int>(std::lround(advance.x()));
    }
    return width;
}

// A label painted on its own, without the form's clipping, over a canvas of
// the window's colour that reaches beyond it on every side.
QImage PaintedAlone(toolkit::TLabel& label) {
    QImage canvas(1200, 100, QImage::Format_RGB32);
    canvas.fill(kWindowColour);
    QPainter painter(&canvas);
    painter.translate(0, 20 - label.BoundsRect().top());
    label.Paint(painter);
    return canvas;
}

// Columns of the canvas that hold anything but the window's colour.
std::vector<int> InkedColumns(const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != kWindowColour) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

// How far the pixels of `area` are from the window's colour, summed.
double Ink(const QImage& image, const QRect& area) {
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink += std::abs(c.red() - kWindowColour.red()) +
                   std::abs(c.green() - kWindowColour.green()) +
                   std::abs(c.blue() - kWindowColour.blue());
        }
    }
    return ink;
}

class Form1Layout : public Form1Test {
  protected:
    void SetUp() override {
        if (!HaveTahoma()) GTEST_SKIP() << "no Tahoma: the runs of blanks fit only its advances";
        Form1Test::SetUp();
    }
};

TEST_F(Form1Layout, LabelsAreAsWideAsTheirGlyphsWholePixelAdvances) {
    QTest::mouseClick(Form().btn1, Qt::LeftButton);  // "Неверно" and the correct answer
    for (toolkit::TLabel* label : {Form().lbl1, Form().lbl2, Form().lbl4, Form().lbl5}) {
        EXPECT_EQ(label->BoundsRect().width(), WholePixelWidth(label->Font(), label->Caption()))
            << label->Name();
        EXPECT_EQ(label->BoundsRect().height(), 19) << label->Name();
    }
}

TEST_F(Form1Layout, TheListAndTheFieldsLieInTheSentencesRunsOfBlanks) {
    toolkit::TLabel& sentence = *Form().lbl1;
    const QString caption = sentence.Caption();
    const QFont font = sentence.Font().ToQFont();
    const QImage alone = PaintedAlone(sentence);
    const int left = sentence.BoundsRect().left();
    // Each control covers the middle of its run: words stay clear on both sides.
    constexpr int kRoom = 5;
    const struct {
        QWidget* control;
        QString before;  // the sentence up to its run of blanks
        int blanks;
    } runs[] = {
        {Form().cbb1, QStringLiteral("Сколько"), 24},
        {Form().edt2,
         QStringLiteral("Сколько") + QString(24, ' ') +
             QStringLiteral("нужно сжечь, чтобы нагреть воду массой"),
         13},
        {Form().edt3, caption.left(caption.indexOf(QStringLiteral("кг на")) + 5), 13},
    };
    for (const auto& run : runs) {
        ASSERT_TRUE(caption.startsWith(run.before + QString(run.blanks, ' ')));
        const int start = left + toolkit::TextWidth(font, run.before);
        const int end = left + toolkit::TextWidth(font, run.before + QString(run.blanks, ' '));
        const QRect control = run.control->geometry();
        EXPECT_GE(control.left(), start + kRoom) << run.control->objectName().toStdString();
        EXPECT_LE(control.right() + 1, end - kRoom) << run.control->objectName().toStdString();
        // No letter's ink lies under the control or touches it.
        for (const int x : InkedColumns(alone)) {
            EXPECT_FALSE(x >= control.left() - 1 && x <= control.right() + 1)
                << "ink at x = " << x << " under " << run.control->objectName().toStdString();
        }
    }
    // The ink and the label's box agree.
    const std::vector<int> ink = InkedColumns(alone);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), left);
    EXPECT_LE(ink.back(), sentence.BoundsRect().right());
}

TEST_F(Form1Layout, TheWindowOpensWithTheHorizontalBar) {
    QScrollBar* bar = Form().ScrollBox()->horizontalScrollBar();
    const int extent = Form().ContentExtent().width();
    EXPECT_EQ(extent, Form().lbl1->BoundsRect().right() + 1);  // the sentence is the widest
    EXPECT_GT(extent, Form().width());
    EXPECT_TRUE(bar->isVisible());
    Form().resize(extent, Form().height());
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(Form1Layout, BoldTextIsDrawnHeavierThanRegular) {
    // Each control's text drawn in its bold font and in the same font made
    // regular; what the control draws without text is taken away from both.
    const struct {
        toolkit::TControl* control;
        std::function<void(const QString&)> setText;
        QString text;
    } cases[] = {
        {Form().lbl1, [this](const QString& t) { Form().lbl1->SetCaption(t); },
         Form().lbl1->Caption()},
        {Form().edt2, [this](const QString& t) { Form().edt2->setText(t); },
         QStringLiteral("1234567")},
    };
    for (const auto& c : cases) {
        const QRect area = c.control->BoundsRect();
        auto textInk = [&] {
            auto shot = [&] {
                QApplication::processEvents();
                return Form().Client()->grab(area).toImage();
            };
            c.setText(QString());
            const double bare = Ink(shot(), QRect(0, 0, area.width(), area.height()));
            c.setText(c.text);
            return Ink(shot(), QRect(0, 0, area.width(), area.height())) - bare;
        };
        toolkit::TFont font = c.control->Font();
        ASSERT_TRUE(font.bold);
        const double bold = textInk();
        font.bold = false;
        c.control->SetFont(font);
        const double regular = textInk();
        // A real bold face covers about half as much again as its regular one.
        EXPECT_GT(bold, 1.25 * regular) << c.control->Name();
    }
}

// Run under a fontconfig file that asks for full hinting, this proves that
// the file took effect: Qt's own hinted layout of the sentence changes.
TEST(Form1LayoutHinting, TheDesktopsHintingReachesQtsOwnLayout) {
    if (!qEnvironmentVariableIsSet("HEAT_EXPECT_FULL_HINTING")) GTEST_SKIP() << "default hinting";
    if (!HaveTahoma()) GTEST_SKIP() << "no Tahoma";
    QFont hinted(QStringLiteral("Tahoma"));
    hinted.setPixelSize(16);
    hinted.setBold(true);
    QFont unhinted = hinted;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QString text = QStringLiteral("нужно сжечь, чтобы нагреть воду массой");
    EXPECT_NE(QFontMetrics(hinted).horizontalAdvance(text),
              QFontMetrics(unhinted).horizontalAdvance(text));
}

}  // namespace

// The pot over the fire as the window draws it: at the box's top-left, unscaled,
// the rest of the box in the window's colour, over a label that runs into it,
// and decoded only once however often it is painted.
#include <QImage>
#include <cstdlib>

#include "Form1Fixture.h"
#include "toolkit/graphics/TJPEGImage.h"

namespace {

const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

class Form1Picture : public Form1Test {
  protected:
    QImage Shot() {
        QApplication::processEvents();
        return Form().Client()->grab().toImage();
    }
    const toolkit::TJPEGImage& Jpeg() {
        const auto* jpeg =
            dynamic_cast<const toolkit::TJPEGImage*>(Form().img1->Picture().Graphic());
        EXPECT_NE(jpeg, nullptr);
        return *jpeg;
    }
};

bool Near(const QColor& seen, const QColor& expected, int tolerance) {
    return std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

TEST_F(Form1Picture, StandsUnscaledAtTheBoxsTopLeft) {
    ASSERT_EQ(Form().img1->BoundsRect(), QRect(560, 144, 145, 153));
    ASSERT_EQ(Jpeg().Width(), 142);
    ASSERT_EQ(Jpeg().Height(), 149);
    const QImage shot = Shot();
    EXPECT_TRUE(Near(shot.pixelColor(560, 144), Qt::white, 8))
        << shot.pixelColor(560, 144).name().toStdString();
    // The columns right of the picture and the rows below it show the window.
    for (int y = 144; y < 144 + 153; ++y) {
        for (int x = 560 + 142; x < 560 + 145; ++x)
            ASSERT_EQ(shot.pixelColor(x, y), kMoneyGreen) << x << ',' << y;
    }
    for (int y = 144 + 149; y < 144 + 153; ++y) {
        for (int x = 560; x < 560 + 145; ++x)
            ASSERT_EQ(shot.pixelColor(x, y), kMoneyGreen) << x << ',' << y;
    }
    // Its bottom row is the light orange line, across the whole width.
    for (int x = 560; x < 560 + 142; ++x) {
        EXPECT_TRUE(Near(shot.pixelColor(x, 144 + 148), QColor(255, 164, 120), 24))
            << x << ' ' << shot.pixelColor(x, 144 + 148).name().toStdString();
    }
}

TEST_F(Form1Picture, IsDrawnOverALabelThatRunsIntoIt) {
    // Wider than any sentence of the check, so that it runs through the box.
    Form().lbl5->SetCaption(QStringLiteral("Правильный ответ: ") + QString(60, QChar(u'8')) +
                            QStringLiteral(" кг"));
    const QRect label = Form().lbl5->BoundsRect();
    ASSERT_GT(label.right(), 560 + 145);
    const QImage shot = Shot();
    int maroonBefore = 0, maroonUnderPicture = 0, textBeside = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor seen = shot.pixelColor(x, y);
            if (x >= 560 + 142 && x < 560 + 145) {
                textBeside += seen != kMoneyGreen;
            } else if (seen == QColor(128, 0, 0)) {
                if (x < 560) ++maroonBefore;
                if (x >= 560 && x < 560 + 142) ++maroonUnderPicture;
            }
        }
    }
    EXPECT_GT(maroonBefore, 0);
    EXPECT_EQ(maroonUnderPicture, 0);
    // The box paints only its picture: beside it the label still shows.
    EXPECT_GT(textBeside, 0);
}

TEST_F(Form1Picture, RepaintingDoesNotDecodeAgain) {
    Shot();
    EXPECT_EQ(Jpeg().DecodeCount(), 1);
    Form().hide();  // covered and shown again
    Form().show();
    Form().Client()->repaint();
    Shot();
    EXPECT_EQ(Jpeg().DecodeCount(), 1);
}

}  // namespace

// The JPEG graphic: decoding at the first Draw, once, and drawing the bitmap
// unscaled at the destination's top-left and nowhere else.
#include <gtest/gtest.h>
#include <jerror.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "rtl/Exceptions.h"
#include "tests/toolkit/graphics/PictureData.h"
#include "toolkit/graphics/TJPEGImage.h"

namespace picture_test {
namespace {

using toolkit::TJPEGImage;

const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
// Colour error a JPEG at quality 90 allows on flat areas and a one-pixel line.
constexpr int kTolerance = 28;

// Compares red, green and blue one by one and ignores alpha. With a tolerance of 28, 255 against
// 227 still matches and 255 against 226 does not.
bool Near(QColor a, QColor b, int tolerance = kTolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// An empty class name gives a block of one zero byte, the four length bytes and the stream.
// Dropping that first byte leaves what a graphic reads once its class name has been dealt with, so
// the graphic is tested without TPicture.
TJPEGImage Read(const Bytes& stream) {
    TJPEGImage jpeg;
    const Bytes block = MakeBlock("", stream);
    jpeg.ReadData(std::span(block).subspan(1));
    return jpeg;
}

// The even green fill makes every pixel that a Draw leaves alone recognisable afterwards.
QImage Canvas(int width = 200, int height = 200) {
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(kMoneyGreen);
    return canvas;
}

// The painter lives only inside this function, so painting has ended, even when Draw throws,
// before a test looks at the canvas.
void DrawOn(QImage& canvas, TJPEGImage& jpeg, const QRect& dest) {
    QPainter painter(&canvas);
    jpeg.Draw(painter, dest);
}

// Draws the clean illustration once and keeps its bitmap.
const QImage& CleanBitmap() {
    // Drawing comes before asking for the bitmap because decoding waits for the first Draw. The
    // canvas itself is thrown away. The 24-bit result is converted so that it has the same format
    // as the canvases it is compared with.
    static const QImage bitmap = [] {
        TJPEGImage jpeg = Read(Illustration());
        QImage canvas = Canvas();
        DrawOn(canvas, jpeg, QRect(0, 0, 142, 149));
        return jpeg.Bitmap().convertToFormat(QImage::Format_RGB32);
    }();
    return bitmap;
}

// Compares only the first rows, over the width of the first image, so the second must be at least
// as large in both directions. Both are brought to one format first, because a canvas and a
// decoded bitmap store their pixels differently. With zero rows nothing is compared and the answer
// is true.
bool SameRows(const QImage& a, const QImage& b, int rows) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < x.width(); ++c) {
            if (x.pixel(c, r) != y.pixel(c, r)) return false;
        }
    }
    return true;
}

TEST(JpegImage, DecodesAtTheFirstDrawOnlyOnce) {
    TJPEGImage jpeg = Read(Illustration());
    EXPECT_EQ(jpeg.DecodeCount(), 0);
    QImage canvas = Canvas();
    // Three draws on the same object: a count of 3 afterwards would mean that each paint decodes
    // the stream again.
    for (int i = 0; i < 3; ++i) DrawOn(canvas, jpeg, QRect(0, 0, 142, 149));
    EXPECT_EQ(jpeg.DecodeCount(), 1);
    EXPECT_EQ(jpeg.Bitmap().size(), QSize(142, 149));
    EXPECT_EQ(jpeg.Bitmap().depth(), 24);
    EXPECT_EQ(jpeg.Width(), 142);
    EXPECT_EQ(jpeg.Height(), 149);
}

TEST(JpegImage, TheIllustrationIsWhiteAtTopLeftWithALightOrangeBottomRow) {
    const QImage& bitmap = CleanBitmap();
    EXPECT_TRUE(Near(bitmap.pixelColor(0, 0), Qt::white, 4));
    for (int x = 0; x < 142; ++x) {
        SCOPED_TRACE(x);
        // Allows red 227 to 255, green 136 to 192 and blue 92 to 148 in every column of the last
        // row.
        EXPECT_TRUE(Near(bitmap.pixelColor(x, 148), QColor(255, 164, 120)))
            << bitmap.pixelColor(x, 148).name().toStdString();
    }
}

TEST(JpegImage, DrawsTheBitmapUnscaledAtTheTopLeftAndNothingElse) {
    // The whole picture, and a destination smaller than it, which cuts it.
    for (const QRect dest : {QRect(20, 30, 142, 149), QRect(5, 7, 50, 40)}) {
        SCOPED_TRACE(dest.width());
        TJPEGImage jpeg = Read(Illustration());
        QImage canvas = Canvas();
        DrawOn(canvas, jpeg, dest);
        const QImage& bitmap = CleanBitmap();
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QPoint p(x, y);
                // For the destination at (5, 7) sized 50 by 40, canvas pixel (5, 7) must be bitmap
                // pixel (0, 0) and (54, 46) must be (49, 39), while (55, 46) must still be green.
                // A scaled picture would fail inside the rectangle, an unclipped one outside it.
                const QColor want =
                    dest.contains(p) ? bitmap.pixelColor(p - dest.topLeft()) : kMoneyGreen;
                // An assertion rather than an expectation, so one wrong pixel ends the test
                // instead of reporting up to 40000 of them.
                ASSERT_EQ(canvas.pixelColor(p), want) << x << "," << y;
            }
        }
    }
}

TEST(JpegImage, DamagedEntropyDataIsDrawnWithoutComplaint) {
    Bytes damaged = Illustration();
    const std::size_t data = ScanDataOffset(damaged);
    // Somewhere in the middle of the picture, without making a marker.
    for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 40; i += 3) {
        // A byte that is 0xFF or follows one is left as it is, which keeps the restart markers and
        // stuffed zeros already in the data intact.
        if (damaged[i] != 0xFF && damaged[i - 1] != 0xFF) damaged[i] ^= 0x5A;
    }
    // Proves that the damage starts behind the headers. Otherwise the test would be about header
    // errors.
    ASSERT_GT(damaged.size() / 2, data);
    TJPEGImage jpeg = Read(damaged);
    QImage canvas = Canvas();
    EXPECT_NO_THROW(DrawOn(canvas, jpeg, QRect(0, 0, 142, 149)));
    EXPECT_EQ(jpeg.DecodeCount(), 1);
    // The first 8 rows are one row of blocks, decoded before the damaged bytes are reached, so
    // they must match exactly. The next check makes sure that the damage did change something
    // further down.
    EXPECT_TRUE(SameRows(jpeg.Bitmap(), CleanBitmap(), 8));
    EXPECT_FALSE(SameRows(jpeg.Bitmap(), CleanBitmap(), 149));
}

TEST(JpegImage, AStreamCutOffFailsAtTheFirstDrawAndKeepsTheRowsDecoded) {
    const Bytes& s = Illustration();
    const auto offsets = SegmentOffsets(s);
    struct Case {
        const char* what;
        std::size_t cut;
        int rowsKept;
    };
    // offsets: SOI, 7 segments, then the restart markers.
    const Case cases[] = {
        {"after the header", ScanDataOffset(s), 0},
        {"just after the ninth restart marker", offsets.at(8 + 8) + 2, 9 * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJPEGImage jpeg = Read(Bytes(s.begin(), s.begin() + static_cast<long>(c.cut)));
        EXPECT_EQ(jpeg.Width(), 142);
        EXPECT_EQ(jpeg.Height(), 149);
        QImage canvas = Canvas();
        // Stays empty if nothing is thrown, so the comparison below fails in that case too.
        std::string message;
        try {
            DrawOn(canvas, jpeg, QRect(0, 0, 142, 149));
        } catch (const rtl::EJPEG& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, "JPEG error #" + std::to_string(JERR_INPUT_EOF));
        EXPECT_EQ(canvas.pixelColor(0, 0), kMoneyGreen);  // the failed Draw drew nothing

        // The failed attempt counts as the one decoding: later draws neither throw nor try again,
        // and they paint the rows that were kept.
        for (int i = 0; i < 2; ++i) EXPECT_NO_THROW(DrawOn(canvas, jpeg, QRect(0, 0, 142, 149)));
        EXPECT_EQ(jpeg.DecodeCount(), 1);
        EXPECT_TRUE(SameRows(jpeg.Bitmap(), CleanBitmap(), c.rowsKept));
        EXPECT_TRUE(SameRows(canvas.copy(0, 0, 142, 149), jpeg.Bitmap(), 149));
        // Rows never reached are left white.
        EXPECT_EQ(jpeg.Bitmap().pixelColor(70, 148), QColor(Qt::white));
    }
}

TEST(JpegImage, AnEmptyStreamDrawsNothing) {
    TJPEGImage jpeg = Read(Bytes{});
    QImage canvas = Canvas();
    DrawOn(canvas, jpeg, QRect(0, 0, 142, 149));
    EXPECT_EQ(jpeg.DecodeCount(), 0);
    // Comparing with a fresh canvas catches even a single painted pixel.
    EXPECT_EQ(canvas, Canvas());
}

TEST(JpegImage, ReadingReportsAChange) {
    TJPEGImage jpeg;
    int changes = 0;
    // The handler has to be in place before ReadData, which is why this test does not use the Read
    // helper.
    jpeg.SetOnChange([&] { ++changes; });
    const Bytes block = MakeBlock("", Illustration());
    jpeg.ReadData(std::span(block).subspan(1));
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace picture_test

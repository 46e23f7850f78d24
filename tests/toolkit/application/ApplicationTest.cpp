// What the application object does at run time: its icon, the error display
// and the start-up failure box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "rtl/Exceptions.h"
#include "rtl/ProgramFile.h"
#include "tests/MessageBoxWatch.h"
#include "toolkit/application/StartupFailure.h"
#include "toolkit/controls/Guard.h"

namespace {

// Each size of the window's icon shows the drawing made for it: MAINICON at
// 32 pixels, the menus' drawings at 16, 24 and 48 (not one of them shrunk or
// stretched), pixel for pixel as the committed files have them.
TEST(ApplicationIcon, HoldsTheDrawingMadeForEachSize) {
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 4);
    const struct {
        int size;
        const char* drawing;
    } cases[] = {
        {16, HEAT_MENU_ICONS "/16x16.png"},
        {24, HEAT_MENU_ICONS "/24x24.png"},
        {32, HEAT_MAIN_ICON},
        {48, HEAT_MENU_ICONS "/48x48.png"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sizes.contains(QSize(c.size, c.size))) << c.size;
        // Premultiplied, as pixmaps hold their pixels: straight alpha would
        // not survive the way there and back.
        const QImage drawn = QImage(QString::fromUtf8(c.drawing))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(drawn.size(), QSize(c.size, c.size)) << c.drawing;
        const QImage shown = icon.pixmap(QSize(c.size, c.size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(shown == drawn) << "the " << c.size << "-pixel icon is not " << c.drawing;
    }
}

TEST(ErrorDisplay, ShowsTheMessageUnderTheTitleAndDropsEAbort) {
    const Shown failed = WhileRunning(
        [] { toolkit::Guard([] { throw rtl::EOverflow("Floating point overflow"); }); });
    EXPECT_EQ(failed.boxes, 1);
    EXPECT_EQ(failed.caption, QStringLiteral("test_application"));
    EXPECT_EQ(failed.text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(failed.icon, BoxIcon::Critical);
    EXPECT_EQ(failed.buttons, 1);
    // Failures that are not ours are shown the same way.
    const Shown foreign =
        WhileRunning([] { toolkit::Guard([] { throw std::runtime_error("Lost!"); }); });
    EXPECT_EQ(foreign.text, QStringLiteral("Lost!"));
    const Shown aborted = WhileRunning([] { toolkit::Guard([] { throw rtl::EAbort("quiet"); }); });
    EXPECT_EQ(aborted.boxes, 0);
}

TEST(ErrorDisplay, AFailureOfAnotherThreadIsShownByTheGuiThread) {
    const Shown shown = WhileRunning([] {
        // Joined first, so the failure has already been handed over when the events are processed
        // below.
        std::thread([] {
            toolkit::Guard([] { throw std::runtime_error("Lost in a thread"); });
        }).join();
        // Handed over, the box comes with the GUI thread's next events.
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(shown.boxes, 1);
    EXPECT_EQ(shown.caption, QStringLiteral("test_application"));
    EXPECT_EQ(shown.text, QStringLiteral("Lost in a thread."));
}

TEST(StartupFailureBox, IsCaptionedApplicationErrorWithOneOkButton) {
    const Shown shown = WhileRunning(
        [] { toolkit::ReportStartupFailure(rtl::EResNotFound("Resource TForm1 not found")); });
    EXPECT_EQ(shown.boxes, 1);
    EXPECT_EQ(shown.caption, QStringLiteral("Application Error"));
    // The program file's own name: test_application, test_application.exe.
    const QString module = QString::fromStdString(rtl::ProgramFileName());
    EXPECT_TRUE(shown.text.startsWith(
        QStringLiteral("Exception EResNotFound in module %1 at ").arg(module)))
        << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral(".\r\nResource TForm1 not found.\r\n")));
    EXPECT_EQ(shown.icon, BoxIcon::Critical);
    EXPECT_EQ(shown.buttons, 1);
}

}  // namespace

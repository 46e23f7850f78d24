// The application window on the system's own windows: by the task bar's
// rule it alone gets a button, titled and with the application's icon, and
// it owns the main window; the small icons, its own and the main window's,
// are the drawing made for their size. What the button does with the real
// program (minimising, restoring, Close) is tried under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <vector>

#include "tests/SystemWindowsWindows.h"
#include "toolkit/application/ApplicationIcon.h"
#include "toolkit/application/ApplicationWindow.h"

namespace {

char windowProgram[] = "test_application_window";
char platformOption[] = "-platform";
char platform[] = "windows";
char* windowArguments[] = {windowProgram, platformOption, platform, nullptr};

// The window's icon of that kind as pixels, premultiplied as the drawings
// are compared.
QImage IconOf(HWND window, WPARAM which) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    return icon ? QImage::fromHICON(icon).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                : QImage();
}

QImage Drawing(const char* file) {
    return QImage(QString::fromUtf8(file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ApplicationWindowWindows, OwnsTheButtonAndTheMainWindowWithTheIconOfEachSize) {
    int argc = 3;
    QApplication qt(argc, windowArguments);
    const QIcon icon = toolkit::ApplicationIcon();
    QApplication::setWindowIcon(icon);
    toolkit::ApplicationWindow application(QStringLiteral("Myprog"), icon);
    QWidget main;
    main.setWindowTitle(QStringLiteral("Тепловые явления"));
    application.AdoptMainWindow(main);
    main.show();
    QApplication::processEvents();

    const auto button = reinterpret_cast<HWND>(application.Handle());
    const auto mainWindow = reinterpret_cast<HWND>(main.winId());
    std::vector<HWND> buttons;
    for (const HWND window : ThreadWindows()) {
        if (GetsTaskBarButton(window)) buttons.push_back(window);
    }
    EXPECT_EQ(buttons, std::vector<HWND>{button});
    wchar_t title[64] = {};
    GetWindowTextW(button, title, 64);
    EXPECT_EQ(QString::fromWCharArray(title), QStringLiteral("Myprog"));
    EXPECT_EQ(GetWindow(mainWindow, GW_OWNER), button);
    // Out of sight: no size.
    RECT frame{};
    GetWindowRect(button, &frame);
    EXPECT_TRUE(IsRectEmpty(&frame));

    ASSERT_EQ(GetSystemMetrics(SM_CXSMICON), 16) << "the drawings are compared at 96 dpi";
    ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_TRUE(IconOf(button, ICON_BIG) == Drawing(HEAT_MAIN_ICON)) << "the button's icon";
    for (const HWND window : {button, mainWindow}) {
        EXPECT_TRUE(IconOf(window, ICON_SMALL) == Drawing(HEAT_MENU_ICONS "/16x16.png"))
            << "the small icon of " << (window == button ? "the button" : "the main window");
    }
}

}  // namespace

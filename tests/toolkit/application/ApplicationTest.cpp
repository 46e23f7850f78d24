// What the application object does at run time: the error display, the
// start-up failure box, and reading the decimal separator again when the locale changes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "tests/MessageBoxWatch.h"
#include "toolkit/application/StartupFailure.h"
#include "toolkit/controls/Guard.h"

namespace {

TEST(ErrorDisplay, ShowsTheMessageUnderTheTitleAndDropsEAbort) {
    const Shown failed = WhileRunning(
        [] { toolkit::Guard([] { throw rtl::EOverflow("Floating point overflow"); }); });
    EXPECT_EQ(failed.boxes, 1);
    EXPECT_EQ(failed.caption, QStringLiteral("test_application"));
    EXPECT_EQ(failed.text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(failed.icon, QMessageBox::Critical);
    EXPECT_EQ(failed.buttons, 1);
    // Failures that are not ours are shown the same way.
    const Shown foreign =
        WhileRunning([] { toolkit::Guard([] { throw std::runtime_error("Lost!"); }); });
    EXPECT_EQ(foreign.text, QStringLiteral("Lost!"));
    const Shown aborted = WhileRunning([] { toolkit::Guard([] { throw rtl::EAbort("quiet"); }); });
    EXPECT_EQ(aborted.boxes, 0);
}

TEST(StartupFailureBox, IsCaptionedApplicationErrorWithOneOkButton) {
    const Shown shown = WhileRunning(
        [] { toolkit::ReportStartupFailure(rtl::EResNotFound("Resource TForm1 not found")); });
    EXPECT_EQ(shown.boxes, 1);
    EXPECT_EQ(shown.caption, QStringLiteral("Application Error"));
    EXPECT_TRUE(shown.text.startsWith(
        QStringLiteral("Exception EResNotFound in module test_application at ")))
        << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral(".\r\nResource TForm1 not found.\r\n")));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, 1);
}

class LocaleEnvironment {
  public:
    LocaleEnvironment() {
        if (const char* all = std::getenv("LC_ALL")) saved_ = all;
    }
    ~LocaleEnvironment() {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        rtl::ReadFormatSettings();
    }
    static void Use(const char* locale) { setenv("LC_ALL", locale, 1); }

  private:
    std::optional<std::string> saved_;
};

TEST(FormatSettings, ReadAgainWhenTheLocaleChanges) {
    const LocaleEnvironment restore;
    LocaleEnvironment::Use("ru_RU.UTF-8");
    if (rtl::LocaleDecimalSeparator() != ',') GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    LocaleEnvironment::Use("C");
    rtl::ReadFormatSettings();
    ASSERT_EQ(rtl::DecimalSeparator(), '.');
    LocaleEnvironment::Use("ru_RU.UTF-8");
    EXPECT_EQ(rtl::DecimalSeparator(), '.');  // kept until the change is announced
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(rtl::DecimalSeparator(), ',');
}

}  // namespace

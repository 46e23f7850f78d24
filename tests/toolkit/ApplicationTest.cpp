// What the application object does at run time: the start-up failure box,
// and reading the decimal separator again when the locale changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"
#include "toolkit/FormatSettings.h"
#include "toolkit/StartupFailure.h"

namespace {

// Checks two things a user would notice, the box for a failed start and the decimal separator in
// use. The first test lets a timer read and answer the modal box while the reporting call is still
// inside it. The second switches LC_ALL under a guard object that puts the environment back
// however the test ends.
TEST(StartupFailureBox, IsCaptionedApplicationErrorWithOneOkButton) {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    QTimer answer;
    answer.setInterval(5);
    // Runs from the box's own event loop; a tick that finds no visible box returns, and a later
    // one tries again.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        // Clicked last, because the answer closes the box and everything must have been copied out
        // by then.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start();
    toolkit::ReportStartupFailure(rtl::EResNotFound("Resource TForm1 not found"));
    answer.stop();
    EXPECT_EQ(caption, QStringLiteral("Application Error"));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Exception EResNotFound in module toolkit_tests at ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(".\r\nResource TForm1 not found.\r\n")));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}

// An empty saved_ means LC_ALL was unset, which differs from set to an empty text, so the
// destructor removes the variable again.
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
        // Comes after the variable is restored, otherwise later tests would keep this test's
        // separator.
        toolkit::ReadFormatSettings();
    }
    static void Use(const char* locale) { setenv("LC_ALL", locale, 1); }

  private:
    std::optional<std::string> saved_;
};

TEST(FormatSettings, ReadAgainWhenTheLocaleChanges) {
    // Declared before the first Use, so a skip or a failed assertion also restores the locale.
    const LocaleEnvironment restore;
    LocaleEnvironment::Use("ru_RU.UTF-8");
    if (rtl::LocaleDecimalSeparator() != ',') GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    LocaleEnvironment::Use("C");
    toolkit::ReadFormatSettings();
    ASSERT_EQ(toolkit::DecimalSeparator(), '.');
    LocaleEnvironment::Use("ru_RU.UTF-8");
    EXPECT_EQ(toolkit::DecimalSeparator(), '.');  // kept until the change is announced
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers before it returns, so the new separator can be checked at once.
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(toolkit::DecimalSeparator(), ',');
}

}  // namespace

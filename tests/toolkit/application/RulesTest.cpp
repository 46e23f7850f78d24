// The texts that the application object makes: its title, the error
// display's and the start-up report's full stops, the report itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <string>

#include "rtl/Exceptions.h"
#include "toolkit/application/ApplicationTitle.h"
#include "toolkit/application/ErrorDisplay.h"
#include "toolkit/application/StartupFailure.h"

namespace {

// The title is the file name up to its first dot, with the first character kept as it is and the
// rest put in lower case: "PUPIL.TEST.EXE" gives "Pupil", "HeatLab" gives "Heatlab" and "heat"
// stays. A name that starts with a dot leaves nothing.
TEST(ApplicationTitle, FollowsTheProgramFileName) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"MYPROG.EXE", "Myprog"},
        {"PUPIL.TEST.EXE", "Pupil"},
        {"heat", "heat"},
        {"HeatLab", "Heatlab"},
        {"ПРОГРАММА.EXE", "Программа"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toolkit::ApplicationTitle(QString::fromUtf8(c.file)), QString::fromUtf8(c.title))
            << c.file;
    }
}

// The last character decides: a full stop is added only if its code is above that of '.', 0x2E. So
// '/' (0x2F) and '?' (0x3F) get one, while '-' (0x2D), ')' (0x29) and a blank (0x20) do not.
// Cyrillic text ends in a UTF-8 byte of 0x80 or more, which must count as above, not as a negative
// char.
TEST(ErrorDisplayText, AddsAFullStopAfterCharactersAboveIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"Already stopped.", "Already stopped."},
        {"Stop!", "Stop!"},
        {"(inner)", "(inner)"},
        {"Неверное значение", "Неверное значение."},
        {"Why?", "Why?."},
        {"Reason:", "Reason:."},
        {"Code 53", "Code 53."},
        {"Quoted '", "Quoted '"},
        {"Quoted \"", "Quoted \""},
        {"List,", "List,"},
        {"Dash-", "Dash-"},
        {"Blank ", "Blank "},
        {"/", "/."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolkit::ErrorDisplayText(c.message), c.shown) << c.message;
}

TEST(StartupFailureText, FillsTheFormatWithItsOwnFullStopRule) {
    // The offset is padded to eight upper-case hex digits, and both lines end in CR LF.
    EXPECT_EQ(toolkit::StartupFailureText("EReadError", "Project1", 0x1A2B,
                                          "Error reading img1.Picture.Data: Stream read error"),
              "Exception EReadError in module Project1 at 00001A2B.\r\n"
              "Error reading img1.Picture.Data: Stream read error.\r\n");
    // Here any ending but a full stop gets one, and an empty message leaves just the line end.
    const struct {
        const char* message;
        const char* line;
    } cases[] = {
        {"Resource TForm1 not found", "Resource TForm1 not found.\r\n"},
        {"Done.", "Done.\r\n"},
        {"Stop!", "Stop!.\r\n"},  // unlike the error display
        {"(inner)", "(inner).\r\n"},
        {"", "\r\n"},
    };
    for (const auto& c : cases) {
        const std::string text = toolkit::StartupFailureText("EResNotFound", "m", 0, c.message);
        EXPECT_EQ(text,
                  std::string("Exception EResNotFound in module m at 00000000.\r\n") + c.line);
    }
}

// Kept out of line so that the throw stays in a function of its own instead of merging into the
// test's body.
[[gnu::noinline]] void RaiseReadError() { throw rtl::EReadError("Broken"); }

TEST(StartupFailureReport, NamesTheClassTheModuleAndTheRaisingPlace) {
    std::string report;
    try {
        RaiseReadError();
    } catch (const std::exception& failure) {
        report = toolkit::StartupFailureReport(failure);
    }
    // Qt knows this path only while a QCoreApplication exists, so one must have been made before
    // this test runs. The module name keeps its extension, unlike the title.
    const std::string program =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    const std::string head = "Exception EReadError in module " + program + " at ";
    // Stops the test on a mismatch, since the cuts below count from the end of this head.
    ASSERT_EQ(report.substr(0, head.size()), head) << report;
    const std::string offset = report.substr(head.size(), 8);
    const std::uintptr_t value = std::stoull(offset, nullptr, 16);
    // Inside the program file, not an absolute address of this run.
    EXPECT_GT(value, 0u);
    EXPECT_LT(value, static_cast<std::uintptr_t>(
                         QFileInfo(QCoreApplication::applicationFilePath()).size()));
    // Comparing the whole remainder also proves that the offset is exactly eight characters long.
    EXPECT_EQ(report.substr(head.size() + 8), ".\r\nBroken.\r\n");
    // stoull would also take lower-case digits or stop early at a stray character, so the digits
    // are checked on their own.
    EXPECT_EQ(offset.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(StartupFailureReport, ForeignFailuresCarryTheirTypeName) {
    const std::string report = toolkit::StartupFailureReport(std::bad_alloc());
    // rfind from position 0 can match only at the start, which makes this a prefix check; the
    // offset is left open, as this exception was never thrown.
    EXPECT_EQ(report.rfind("Exception std::bad_alloc in module ", 0), 0u) << report;
}

}  // namespace

// The built program's help on Windows: in the language of the user's
// regional settings, as Qt chooses its own texts' language there; shown in
// the console it was started from, also without redirection; an answer that
// cannot be written fails.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "rtl/WindowsText.h"
#include "tests/ProgramRun.h"
#include "tests/ui/Project1Run.h"

namespace {

const std::string& UsersUsage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    const bool russian = name[0] == L'r' && name[1] == L'u';
    return russian ? kRussianUsage : kEnglishUsage;
}

// A console of the test's own, which gives it its standard handles, for as
// long as it lives; then the test's own handles, and console if any, again.
class OwnConsole {
  public:
    OwnConsole() : hadOne_(GetConsoleWindow() != nullptr) {
        for (std::size_t i = 0; i < std::size(kHandles); ++i) saved_[i] = GetStdHandle(kHandles[i]);
        FreeConsole();
    }
    ~OwnConsole() {
        // Wine closes the handles that the console gave; Windows leaves them.
        FreeConsole();
        for (std::size_t i = 0; i < std::size(kHandles); ++i) SetStdHandle(kHandles[i], saved_[i]);
        if (hadOne_) AttachConsole(ATTACH_PARENT_PROCESS);
    }
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;

    bool Open() {
        if (!AllocConsole()) return false;
        screen_ = GetStdHandle(STD_OUTPUT_HANDLE);
        // Handed on to the program as its standard output.
        return SetHandleInformation(screen_, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    // Blank, the cursor at the top left.
    void Clear() {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen_, &info);
        DWORD filled = 0;
        FillConsoleOutputCharacterW(screen_, L' ', DWORD(info.dwSize.X) * DWORD(info.dwSize.Y),
                                    COORD{0, 0}, &filled);
        SetConsoleCursorPosition(screen_, COORD{0, 0});
    }
    // The first line of the screen, without the blanks after it, in UTF-8.
    std::string FirstLine() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(screen_, &info) || info.dwSize.X <= 0) return {};
        std::wstring line(std::size_t(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen_, line.data(), DWORD(line.size()), COORD{0, 0}, &read);
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        return rtl::Utf8(line);
    }

  private:
    static constexpr DWORD kHandles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    bool hadOne_;
    HANDLE saved_[std::size(kHandles)] = {};
    HANDLE screen_ = nullptr;
};

TEST(Project1CommandLineWindows, HelpSpeaksTheLanguageOfTheUsersSettings) {
    const std::string& usage = UsersUsage();
    const ProgramOutcome help = RunProgram(HEAT_PROJECT1, {{"--help"}, WithoutDisplay({})});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.substr(0, usage.size()), usage);
    EXPECT_EQ(help.err, "");
}

// In UTF-16, so that its Cyrillic shows whatever the console's code page:
// to a standard output that is the console, and from a console that gave
// the program none, as one does that starts a program for the desktop.
TEST(Project1CommandLineWindows, TheConsoleShowsTheHelp) {
    OwnConsole console;
    ASSERT_TRUE(console.Open());
    const std::string usage = UsersUsage().substr(0, UsersUsage().size() - 1);
    const struct {
        Output output;
        const char* how;
    } cases[] = {
        {Output::kInherited, "the console as standard output"},
        {Output::kNone, "no standard output"},
    };
    for (const auto& c : cases) {
        console.Clear();
        const ProgramOutcome help =
            RunProgram(HEAT_PROJECT1, {{"--help"}, WithoutDisplay({}), c.output});
        EXPECT_EQ(help.status, 0) << c.how << ": " << help.err;
        EXPECT_EQ(console.FirstLine(), usage) << c.how;
    }
}

TEST(Project1CommandLineWindows, AnAnswerThatCannotBeWrittenFails) {
    {
        const OwnConsole none;  // not opened: no console to attach to
        const ProgramRun nowhere{{"--version"}, WithoutDisplay({}), Output::kNone};
        EXPECT_EQ(RunProgram(HEAT_PROJECT1, nowhere).status, 1) << "no output, no console";
    }
    for (const char* request : {"--help", "--version"}) {
        const ProgramRun run{{request}, WithoutDisplay({}), Output::kClosedPipe};
        EXPECT_EQ(RunProgram(HEAT_PROJECT1, run).status, 1) << request;
    }
}

}  // namespace

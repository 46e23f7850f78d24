#include "app/CommandLine.h"

#include <QLocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/ProgramInfo.h"

namespace app {
namespace {

enum class Request { None, Help, Version };

// %s is the command. The user's language decides, as for Qt's own texts:
// Russian under a Russian locale, English otherwise.
constexpr char kUsageEnglish[] =
    "Usage: %s [--help | --version]\n"
    "A school physics exercise: how much fuel must be burned to heat water.\n"
    "Opens the exercise window; other arguments are ignored.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the name and version and exit\n";
constexpr char kUsageRussian[] =
    "Использование: %s [--help | --version]\n"
    "Упражнение по физике: сколько топлива нужно сжечь, чтобы нагреть воду.\n"
    "Открывает окно упражнения; прочие аргументы не учитываются.\n"
    "\n"
    "  --help     показать эту справку и выйти\n"
    "  --version  показать название и версию и выйти\n";

Request Requested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--help") == 0) return Request::Help;
        if (std::strcmp(argv[i], "--version") == 0) return Request::Version;
    }
    return Request::None;
}

// The exit code: a help text lost on a full disk or a closed pipe is a failure.
int Written(int printed) {
    const bool failed = printed < 0 || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    return failed ? 1 : 0;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    switch (Requested(argc, argv)) {
        case Request::Help: {
            // LC_ALL, LC_MESSAGES, LANG and LANGUAGE, read without starting Qt's
            // application, so that no display is needed.
            const bool russian = QLocale::system().language() == QLocale::Russian;
            return Written(std::printf(russian ? kUsageRussian : kUsageEnglish, kCommand));
        }
        case Request::Version:
            return Written(std::printf("%s %s\n", kCommand, kVersion));
        case Request::None:
            break;
    }
    return std::nullopt;
}

}  // namespace app

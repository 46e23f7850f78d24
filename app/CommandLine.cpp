#include "app/CommandLine.h"

#include <QLocale>
#include <cstring>
#include <string>
#include <string_view>

#include "app/Console.h"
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
int Written(const std::string& text) { return WriteOut(text) ? 0 : 1; }

std::string WithCommand(std::string_view usage) {
    std::string text(usage);
    text.replace(text.find("%s"), 2, kCommand);
    return text;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    switch (Requested(argc, argv)) {
        case Request::Help: {
            // LC_ALL, LC_MESSAGES, LANG and LANGUAGE, read without starting Qt's
            // application, so that no display is needed.
            const bool russian = QLocale::system().language() == QLocale::Russian;
            return Written(WithCommand(russian ? kUsageRussian : kUsageEnglish));
        }
        case Request::Version:
            return Written(std::string(kCommand) + " " + kVersion + "\n");
        case Request::None:
            break;
    }
    return std::nullopt;
}

}  // namespace app

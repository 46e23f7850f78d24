// What the tests of the built program share: its help's first lines, and an
// environment in which a program that opened its window would fail.
#pragma once

#include <string>
#include <vector>

inline const std::string kEnglishUsage = "Usage: teplovye-yavleniya [--help | --version]\n";
inline const std::string kRussianUsage = "Использование: teplovye-yavleniya [--help | --version]\n";

// Qt's X11 platform, with no X server on Linux and no such platform on
// Windows: an answer shows that no window was started.
inline std::vector<std::string> WithoutDisplay(std::vector<std::string> settings) {
    settings.push_back("QT_QPA_PLATFORM=xcb");
    settings.push_back("DISPLAY=");
    return settings;
}

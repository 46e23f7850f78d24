// box_text CAPTION: on Windows, waits up to ten seconds for a visible message
// box of that caption, of any process, and prints, one to a line, its text
// (UTF-8) and how many buttons it has. Exit code 0, or 1 when no such box
// came. The sessions under Wine read the program's boxes with it: Wine's
// boxes do not copy themselves to the X clipboard.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "rtl/WindowsText.h"
#include "tests/SystemWindowsWindows.h"

namespace {

constexpr int kMessageText = 0xFFFF;  // the text's control in the system's boxes

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: box_text CAPTION\n", stderr);
        return 2;
    }
    HWND box = nullptr;
    for (int tries = 0; tries < 100 && !box; ++tries) {
        box = FindWindowW(L"#32770", argv[1]);
        if (box && !IsWindowVisible(box)) box = nullptr;
        if (!box) Sleep(100);
    }
    if (!box) return 1;
    wchar_t text[8192] = {};
    GetDlgItemTextW(box, kMessageText, text, 8192);
    int buttons = 0;
    for (const HWND child : Children(box)) {
        if (OfClass(child, L"Button") && IsWindowVisible(child)) ++buttons;
    }
    std::printf("%s\n%d\n", rtl::Utf8(text).c_str(), buttons);
    return 0;
}

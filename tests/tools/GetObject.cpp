// get_object TITLE: on Windows, waits up to ten seconds for a visible
// top-level window of that title, of any process, and sends it what a screen
// reader asks of a window first: WM_GETOBJECT for its UI Automation root.
// Exit code 0 once the window has answered, 1 when no such window came or it
// did not answer.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr LPARAM kRootObjectId = -25;  // UiaRootObjectId

struct Search {
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK Visit(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<Search*>(search);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (!IsWindowVisible(window) || std::wcscmp(title, wanted->title) != 0) return TRUE;
    wanted->found = window;
    return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: get_object TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1], nullptr};
    for (int tries = 0; tries < 100 && !search.found; ++tries) {
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(100);
    }
    if (!search.found) return 1;
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(search.found, WM_GETOBJECT, 0, kRootObjectId, SMTO_ABORTIFHUNG,
                               10000, &answer)
               ? 0
               : 1;
}

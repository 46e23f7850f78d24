// shortcut_info LNK_FILE: on Windows, prints, one to a line, a shortcut's
// target, working folder and icon ("file,index"), as the shell reads them
// (UTF-8). Exit code 0, or 1 when the file is no shortcut. The sessions under
// Wine check the installer's Start-menu entry with it.
#include <shlobj.h>
#include <windows.h>

#include <cstdio>

#include "rtl/WindowsText.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: shortcut_info LNK_FILE\n", stderr);
        return 2;
    }
    if (FAILED(CoInitialize(nullptr))) return 1;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    int code = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(argv[1], STGM_READ))) {
        wchar_t target[MAX_PATH] = {};
        wchar_t folder[MAX_PATH] = {};
        wchar_t icon[MAX_PATH] = {};
        int index = 0;
        link->GetPath(target, MAX_PATH, nullptr, 0);
        link->GetWorkingDirectory(folder, MAX_PATH);
        link->GetIconLocation(icon, MAX_PATH, &index);
        std::printf("%s\n%s\n%s,%d\n", rtl::Utf8(target).c_str(), rtl::Utf8(folder).c_str(),
                    rtl::Utf8(icon).c_str(), index);
        code = 0;
    }
    if (file) file->Release();
    if (link) link->Release();
    CoUninitialize();
    return code;
}

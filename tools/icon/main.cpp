// make_icon OUTPUT.png: draws the application icon and writes it as a 32 by
// 32 PNG in the 16-colour palette. The build's `icon` target runs it to
// refresh ui/MAINICON.png.
#include "tools/icon/IconDrawing.h"
#include "tools/icon/IconPalette.h"
#include "tools/icon/IndexedPng.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const std::string error =
        icon::WriteIndexedPng(icon::ReduceToPalette(icon::DrawIcon()), argv[1]);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    return 0;
}

// make_icon MAINICON.png [ICON_DIR [SHEET.png]]: draws the application icon.
// MAINICON.png is the window's icon, 32 by 32 pixels in the 16-colour
// palette; MAINICON.xpm beside it is the same picture as the program carries
// it, and WindowIconN.rgba the window's drawings of the other sizes that
// title bars and lists of windows ask for (kWindowSizes), as raw RGBA bytes
// that the program shows without decoding them. ICON_DIR receives the menus'
// icons, NxN.png for each size of kMenuSizes and scalable.svg, and
// Project1.ico, the program file's icon on Windows. SHEET.png shows them all
// side by side, for the documentation. The build's `icon` target runs it to
// refresh the committed files.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/icon/IcoWriter.h"
#include "tools/icon/IconDrawing.h"
#include "tools/icon/IconPalette.h"
#include "tools/icon/IconScene.h"
#include "tools/icon/IconSheet.h"
#include "tools/icon/PixelIcons.h"
#include "tools/icon/PngWriter.h"
#include "tools/icon/XpmWriter.h"

namespace {

// The hicolor theme's usual sizes, up to what software centres show.
constexpr std::array<int, 8> kMenuSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Besides MAINICON's 32 pixels, the sizes of the window's icon: title bars
// and lists of windows at 16 and 24, panels at 48.
constexpr std::array<int, 3> kWindowSizes = {16, 24, 48};

// Small icons are drawn pixel by pixel; from 48 pixels up, with vectors.
QImage MenuIcon(int size) { return size < 48 ? icon::DrawPixelIcon(size) : icon::DrawScene(size); }

std::string WriteText(const std::string& text, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return file ? std::string() : path + ": cannot write";
}

// R, G, B, A bytes a pixel, rows from the top, straight alpha: nothing else.
std::string WriteRawRgba(const QImage& picture, const std::string& path) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    std::string bytes;
    for (int y = 0; y < rgba.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    return WriteText(bytes, path);
}

std::string WriteWindowIcons(const std::string& mainIconPath) {
    const std::string::size_type slash = mainIconPath.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string(".") : mainIconPath.substr(0, slash);
    for (int size : kWindowSizes) {
        const std::string error =
            WriteRawRgba(MenuIcon(size), dir + "/WindowIcon" + std::to_string(size) + ".rgba");
        if (!error.empty()) return error;
    }
    return {};
}

// The sizes Windows asks for: 16 and 24 pixels in lists and menus, 32 (the
// window's own icon, as the window shows it), 48 and 256 in Explorer's views.
std::string WriteIco(const QImage& mainIcon, const std::string& path) {
    std::vector<unsigned char> bytes;
    std::string error = icon::EncodeIco(
        {{MenuIcon(16)}, {MenuIcon(24)}, {mainIcon}, {MenuIcon(48)}, {MenuIcon(256), true}}, bytes);
    return error.empty() ? icon::WriteFile(bytes, path.c_str()) : error;
}

std::string WriteMenuIcons(const QImage& mainIcon, const std::string& dir) {
    for (int size : kMenuSizes) {
        const std::string name = std::to_string(size) + 'x' + std::to_string(size) + ".png";
        const std::string error = icon::WriteRgbaPng(MenuIcon(size), (dir + '/' + name).c_str());
        if (!error.empty()) return error;
    }
    const std::string error = WriteText(icon::SceneSvg(), dir + "/scalable.svg");
    return error.empty() ? WriteIco(mainIcon, dir + "/Project1.ico") : error;
}

std::string WriteSheet(const QImage& mainIcon, const std::string& path) {
    // The window's icon stands beside the menus' icon of its size.
    std::vector<icon::SheetIcon> icons;
    for (int size : kMenuSizes) {
        icons.push_back({MenuIcon(size), std::to_string(size)});
        if (size == icon::kIconSize) icons.push_back({mainIcon, std::to_string(size)});
    }
    return icon::WriteRgbaPng(icon::DrawSheet(icons), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s MAINICON.png [ICON_DIR [SHEET.png]]\n", argv[0]);
        return 2;
    }
    const QImage mainIcon = icon::ReduceToPalette(icon::DrawIcon());
    std::string error = icon::WriteIndexedPng(mainIcon, argv[1]);
    if (error.empty()) {
        std::string xpm = argv[1];
        xpm = xpm.substr(0, xpm.rfind('.')) + ".xpm";
        error = WriteText(icon::IndexedXpm(mainIcon), xpm);
    }
    if (error.empty()) error = WriteWindowIcons(argv[1]);
    if (error.empty() && argc >= 3) error = WriteMenuIcons(mainIcon, argv[2]);
    if (error.empty() && argc == 4) error = WriteSheet(mainIcon, argv[3]);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    return 0;
}

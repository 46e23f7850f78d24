// Writes a Windows icon file of several images, the program file's icon
// resource. Written by hand because the format is small and a build should not
// need an image converter.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace icon {

struct IcoImage {
    // Format_Indexed8 with at most 16 colours becomes a 4-bit bitmap with its
    // palette; any other format a 32-bit bitmap with straight alpha. Both get
    // the mask that Windows' drawing without alpha uses: transparent where
    // alpha is below half.
    QImage picture;
    // Stored as a PNG file instead, as Windows wants its 256-pixel image:
    // a 256 KiB bitmap would be most of the file.
    bool png = false;
};

// Empty on success, else why not. The images keep their order; each may be
// 1 to 256 pixels square.
std::string EncodeIco(const std::vector<IcoImage>& images, std::vector<unsigned char>& bytes);

}  // namespace icon

#include "tools/icon/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace icon {
namespace {

// libpng reports a fatal error by calling this and expects it not to return:
// keep the message and jump back to the setjmp in EncodeRows. No C++
// exception is thrown through the C library.
struct ErrorManager {
    char message[256];
};

void OnError(png_structp png, png_const_charp text) {
    auto* manager = static_cast<ErrorManager*>(png_get_error_ptr(png));
    std::snprintf(manager->message, sizeof manager->message, "%s", text);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // nothing here is worth a word

// How the rows are stored in the file. An empty palette means true colour.
struct Layout {
    int bitDepth;
    int colourType;
    std::vector<png_color> palette;
    std::vector<png_byte> alpha;  // the palette's transparency chunk
};

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bool full = false;
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        full = true;  // reported below, outside the handler: png_error does not return
    }
    if (full) png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

// Everything with a destructor is made by the callers, before the setjmp
// here: a longjmp must not skip over one.
std::string EncodeRows(const QImage& image, const Layout& layout,
                       std::vector<unsigned char>& bytes) {
    std::vector<png_const_bytep> rows;
    for (int y = 0; y < image.height(); ++y) rows.push_back(image.constScanLine(y));
    bytes.clear();

    ErrorManager manager{};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &manager, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "libpng could not be set up";
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return manager.message;
    }
    png_set_write_fn(png, &bytes, OnWrite, OnFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), layout.bitDepth, layout.colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty())
        png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
    if (!layout.alpha.empty())
        png_set_tRNS(png, info, layout.alpha.data(), static_cast<int>(layout.alpha.size()),
                     nullptr);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (layout.bitDepth < 8) png_set_packing(png);  // rows hold one index per byte
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return {};
}

std::string WriteRows(const char* path, const QImage& image, const Layout& layout) {
    std::vector<unsigned char> bytes;
    const std::string error = EncodeRows(image, layout, bytes);
    return error.empty() ? WriteFile(bytes, path) : error;
}

}  // namespace

std::string WriteIndexedPng(const QImage& indices, const char* path) {
    if (indices.format() != QImage::Format_Indexed8 || indices.colorCount() > 16)
        return "not an image of at most 16 palette entries";
    Layout layout{4, PNG_COLOR_TYPE_PALETTE, {}, {}};
    for (QRgb colour : indices.colorTable()) {
        layout.palette.push_back({static_cast<png_byte>(qRed(colour)),
                                  static_cast<png_byte>(qGreen(colour)),
                                  static_cast<png_byte>(qBlue(colour))});
        layout.alpha.push_back(static_cast<png_byte>(qAlpha(colour)));
    }
    // The transparency chunk only needs the entries up to the last non-opaque one.
    while (!layout.alpha.empty() && layout.alpha.back() == 255) layout.alpha.pop_back();
    return WriteRows(path, indices, layout);
}

std::string EncodeRgbaPng(const QImage& picture, std::vector<unsigned char>& bytes) {
    // R, G, B, A bytes in this order on every machine, as the file has them.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    return EncodeRows(rgba, Layout{8, PNG_COLOR_TYPE_RGB_ALPHA, {}, {}}, bytes);
}

std::string WriteRgbaPng(const QImage& picture, const char* path) {
    std::vector<unsigned char> bytes;
    const std::string error = EncodeRgbaPng(picture, bytes);
    return error.empty() ? WriteFile(bytes, path) : error;
}

std::string WriteFile(const std::vector<unsigned char>& bytes, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return std::string(path) + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) return std::string(path) + ": " + std::strerror(errno);
    return {};
}

}  // namespace icon

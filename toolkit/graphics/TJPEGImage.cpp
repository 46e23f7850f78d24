#include "toolkit/graphics/TJPEGImage.h"

#include <QPainter>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
// libjpeg's headers need size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "rtl/Exceptions.h"
#include "toolkit/graphics/GraphicClasses.h"

namespace toolkit {

namespace {

constexpr char kClassName[] = "TJPEGImage";
constexpr char kDescription[] = "JPEG Image File";
constexpr const char* kExtensions[] = {"jpeg", "jpg"};

constexpr int kBytesPerPixel = 3;
// A damaged frame header can claim up to 65500 by 65500 pixels; a bitmap
// beyond this is refused as libjpeg refuses memory it cannot have.
constexpr std::size_t kMaxBitmapBytes = std::size_t{64} << 20;

// The functions below run under setjmp and are left by longjmp: they hold
// nothing with a destructor, and the failure becomes an exception only after
// the jump has returned, so no exception ever passes through libjpeg.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (level < 0) are silenced: damaged data is drawn as the decoder
// fills it. Trace messages (level >= 0) are never wanted either.
void Silence(j_common_ptr, int) {}

// The whole stream is in memory, so a request for more means it was cut off:
// that is fatal, rather than libjpeg's memory source padding it with an EOI.
boolean StreamEnded(j_decompress_ptr cinfo) {
    ERREXIT(cinfo, JERR_INPUT_EOF);
    return FALSE;
}

void UseErrorManager(jpeg_decompress_struct& cinfo, ErrorManager& errors) {
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpBack;
    errors.pub.emit_message = Silence;
}

void UseStream(jpeg_decompress_struct& cinfo, const std::uint8_t* data, std::size_t size) {
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    cinfo.src->fill_input_buffer = StreamEnded;
}

struct HeaderSize {
    int code;  // 0, or libjpeg's message code
    int width;
    int height;
};

HeaderSize ParseHeader(const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    UseErrorManager(cinfo, errors);
    if (setjmp(errors.jump)) {
        const int code = errors.pub.msg_code;
        jpeg_destroy_decompress(&cinfo);
        return {code, 0, 0};
    }
    jpeg_create_decompress(&cinfo);
    UseStream(cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    const HeaderSize result{0, static_cast<int>(cinfo.image_width),
                            static_cast<int>(cinfo.image_height)};
    jpeg_destroy_decompress(&cinfo);
    return result;
}

// Decodes into `pixels` (rows of `stride` bytes, RGB), top to bottom; the rows
// read before a fatal error stay. Returns 0 or libjpeg's message code.
int DecodeRows(const std::uint8_t* data, std::size_t size, unsigned char* pixels,
               std::ptrdiff_t stride, JDIMENSION width, JDIMENSION height) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    UseErrorManager(cinfo, errors);
    if (setjmp(errors.jump)) {
        const int code = errors.pub.msg_code;
        jpeg_destroy_decompress(&cinfo);
        return code;
    }
    jpeg_create_decompress(&cinfo);
    UseStream(cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.out_color_space = JCS_RGB;
    cinfo.quantize_colors = FALSE;
    // This build's default is the integer transform; the floating-point one
    // is the best-quality method.
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_block_smoothing = TRUE;
    cinfo.buffered_image = FALSE;
    jpeg_start_decompress(&cinfo);
    // The same bytes gave the header these sizes when they were read.
    if (cinfo.output_width != width || cinfo.output_height != height ||
        cinfo.output_components != kBytesPerPixel) {
        ERREXIT(&cinfo, JERR_CONVERSION_NOTIMPL);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // Whatever follows the last scan line cannot change the bitmap: release
    // the decompressor without reading on to the end of the stream.
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

[[noreturn]] void RaiseJpegError(int code) {
    throw rtl::EJPEG("JPEG error #" + std::to_string(code));
}

}  // namespace

std::unique_ptr<TGraphic> TJPEGImage::Create() { return std::make_unique<TJPEGImage>(); }

int TJPEGImage::Width() const { return bitmap_.isNull() ? width_ : bitmap_.width(); }

int TJPEGImage::Height() const { return bitmap_.isNull() ? height_ : bitmap_.height(); }

void TJPEGImage::ReadData(std::span<const std::uint8_t> data) {
    if (data.size() < 4) throw rtl::EReadError("Stream read error");
    const auto length =
        static_cast<std::int32_t>(std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                  std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
    if (length < 0 || static_cast<std::size_t>(length) > data.size() - 4) {
        throw rtl::EReadError("Stream read error");
    }
    std::vector<std::uint8_t> stream(data.begin() + 4, data.begin() + 4 + length);
    HeaderSize size{0, 0, 0};
    if (!stream.empty()) {
        size = ParseHeader(stream.data(), stream.size());
        if (size.code != 0) RaiseJpegError(size.code);
    }
    stream_ = std::move(stream);
    width_ = size.width;
    height_ = size.height;
    bitmap_ = QImage();
    decodeTried_ = false;
    Changed();
}

void TJPEGImage::Decode() {
    decodeTried_ = true;
    ++decodeCount_;
    const auto bytes = std::size_t(width_) * std::size_t(height_) * kBytesPerPixel;
    if (bytes > kMaxBitmapBytes) RaiseJpegError(JERR_OUT_OF_MEMORY);
    QImage bitmap(width_, height_, QImage::Format_RGB888);
    if (bitmap.isNull()) RaiseJpegError(JERR_OUT_OF_MEMORY);
    // Rows a failed decode never reaches show the picture's usual white.
    bitmap.fill(Qt::white);
    const int code =
        DecodeRows(stream_.data(), stream_.size(), bitmap.bits(), bitmap.bytesPerLine(),
                   static_cast<JDIMENSION>(width_), static_cast<JDIMENSION>(height_));
    bitmap_ = std::move(bitmap);
    if (code != 0) RaiseJpegError(code);
}

void TJPEGImage::Draw(QPainter& canvas, const QRect& dest) {
    if (stream_.empty()) return;
    if (!decodeTried_) Decode();
    if (bitmap_.isNull()) return;
    const QRect source(0, 0, std::min(bitmap_.width(), dest.width()),
                       std::min(bitmap_.height(), dest.height()));
    canvas.drawImage(dest.topLeft(), bitmap_, source);
}

JpegSupport::JpegSupport() {
    for (const char* extension : kExtensions) {
        RegisterFileFormat(extension, kDescription, kClassName, &TJPEGImage::Create);
    }
}

JpegSupport::~JpegSupport() { UnregisterGraphicClass(kClassName); }

}  // namespace toolkit

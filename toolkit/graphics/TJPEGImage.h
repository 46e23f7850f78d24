// The JPEG graphic over libjpeg.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/graphics/TGraphic.h"

namespace toolkit {

// Keeps a JPEG stream exactly as read and knows its size from the frame
// header; decodes it into a 24-bit bitmap at the first Draw, once, and keeps
// that bitmap, even a partial one after a fatal decoder error.
class TJPEGImage : public TGraphic {
  public:
    static std::unique_ptr<TGraphic> Create();

    int Width() const override;
    int Height() const override;
    // The bitmap unscaled at dest's top-left, cut to dest. The first call
    // decodes; a fatal decoder error raises rtl::EJPEG "JPEG error #<code>"
    // with libjpeg's message code, and later calls draw what was decoded.
    void Draw(QPainter& canvas, const QRect& dest) override;
    // A signed 32-bit little-endian length m, then exactly m bytes of stream.
    // A header that libjpeg cannot parse raises rtl::EJPEG.
    void ReadData(std::span<const std::uint8_t> data) override;

    const std::vector<std::uint8_t>& Stream() const { return stream_; }
    // How many times the stream has been decoded: at most once.
    int DecodeCount() const { return decodeCount_; }
    // The decoded bitmap; null before the first Draw.
    const QImage& Bitmap() const { return bitmap_; }

  private:
    void Decode();

    std::vector<std::uint8_t> stream_;
    int width_ = 0;
    int height_ = 0;
    QImage bitmap_;
    bool decodeTried_ = false;
    int decodeCount_ = 0;
};

// Registers TJPEGImage for "jpeg" and "jpg" ("JPEG Image File") while it
// lives; start-up holds one until shut-down.
class JpegSupport {
  public:
    JpegSupport();
    ~JpegSupport();
    JpegSupport(const JpegSupport&) = delete;
    JpegSupport& operator=(const JpegSupport&) = delete;
};

}  // namespace toolkit

#include "tools/illustration/BaselineEncoder.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
// libjpeg's headers need size_t and FILE declared first.
#include <jpeglib.h>

namespace illustration {

namespace {

constexpr int kQuality = 90;
constexpr unsigned kDotsPerInch = 72;

}  // namespace

std::vector<std::uint8_t> EncodeBaseline(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    // A generator may simply stop on a libjpeg failure: the default error
    // manager prints the message and exits.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = FALSE;  // the standard tables: 12 DC and 162 AC codes
    cinfo.restart_in_rows = 1;      // one interval per MCU row, 18 MCUs
    // The integer transform gives the same coefficients with or without SIMD,
    // so the asset is reproducible on any machine.
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 2;
    cinfo.density_unit = 1;
    cinfo.X_density = kDotsPerInch;
    cinfo.Y_density = kDotsPerInch;
    cinfo.write_Adobe_marker = TRUE;

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    std::vector<std::uint8_t> stream(buffer, buffer + size);
    std::free(buffer);
    return stream;
}

}  // namespace illustration

// Compresses an image with libjpeg into the baseline form the window's
// picture uses: quality 90, every component sampled 1 x 1, standard Huffman
// tables, one restart interval per MCU row, JFIF 1.02 at 72 dpi and an Adobe
// marker. libjpeg decides the order of the segments; SegmentLayout fixes it.
#pragma once

#include <cstdint>
#include <vector>

class QImage;

namespace illustration {

std::vector<std::uint8_t> EncodeBaseline(const QImage& image);

}  // namespace illustration

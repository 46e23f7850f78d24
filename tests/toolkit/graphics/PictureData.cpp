/*
 * Loads the sample JPEG, wraps streams in picture blocks and finds positions inside a stream.
 * Tests take the stream from Illustration, pick a place to cut or damage it with the two offset
 * functions, and pack the result with MakeBlock. SegmentOffsets relies on ScanDataOffset to know
 * where the segments end, so both throw when there is no SOS.
 */
#include "tests/toolkit/graphics/PictureData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace picture_test {

const Bytes& Illustration() {
    static const Bytes stream = [] {
        std::ifstream file(HEAT_ILLUSTRATION, std::ios::binary);
        // A throw leaves the static unset, so the next call tries the file again.
        if (!file) throw std::runtime_error("cannot open " HEAT_ILLUSTRATION);
        return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return stream;
}

Bytes MakeBlock(std::string_view className, const Bytes& stream) {
    return MakeBlock(className, static_cast<std::int32_t>(stream.size()), stream);
}

Bytes MakeBlock(std::string_view className, std::int32_t declaredLength, const Bytes& stream) {
    Bytes block(1 + className.size());
    block[0] = static_cast<std::uint8_t>(className.size());
    std::copy(className.begin(), className.end(), block.begin() + 1);
    // Going through unsigned turns -1 into four 0xFF bytes.
    const auto length = static_cast<std::uint32_t>(declaredLength);
    for (int shift = 0; shift < 32; shift += 8) {
        block.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    block.insert(block.end(), stream.begin(), stream.end());
    return block;
}

std::size_t ScanDataOffset(const Bytes& stream) {
    std::size_t pos = 2;
    while (pos + 4 <= stream.size()) {
        const std::uint8_t marker = stream[pos + 1];
        // The length field counts itself but not the marker: a length of 16 moves on by 18.
        pos += 2 + ((std::size_t{stream[pos + 2]} << 8) | stream[pos + 3]);
        if (marker == 0xDA) return pos;
    }
    throw std::runtime_error("no SOS");
}

std::vector<std::size_t> SegmentOffsets(const Bytes& stream) {
    std::vector<std::size_t> offsets = {0};
    std::size_t pos = 2;
    const std::size_t data = ScanDataOffset(stream);
    while (pos < data) {
        offsets.push_back(pos);
        pos += 2 + ((std::size_t{stream[pos + 2]} << 8) | stream[pos + 3]);
    }
    for (std::size_t i = data; i + 1 < stream.size(); ++i) {
        // 0xFF followed by 0x00 is a data byte, not a marker.
        if (stream[i] == 0xFF && stream[i + 1] != 0x00) offsets.push_back(i);
    }
    return offsets;
}

}  // namespace picture_test

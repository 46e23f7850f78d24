// Rearranges a baseline stream from libjpeg into the window's layout:
//   SOI, APP0, APP14, DQT (tables 0 and 1), SOF0, DRI,
//   DHT (DC 0, DC 1, AC 0, AC 1), SOS, entropy-coded data, EOI.
// libjpeg writes each table in a segment of its own and the restart interval
// after the Huffman tables; the tables' bytes are kept, only joined and ordered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace illustration {

// Empty `error` on success.
struct LaidOutStream {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

LaidOutStream LayOutSegments(const std::vector<std::uint8_t>& stream);

}  // namespace illustration

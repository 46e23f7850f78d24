// The committed illustration and picture blocks built around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace picture_test {

using Bytes = std::vector<std::uint8_t>;

// ui/Illustration.jpg, the bare JPEG stream.
const Bytes& Illustration();

// Length byte, class name, stream length (signed 32-bit little-endian), stream.
Bytes MakeBlock(std::string_view className, const Bytes& stream);
Bytes MakeBlock(std::string_view className, std::int32_t declaredLength, const Bytes& stream);

// Offset of every marker up to and including SOS, then of every restart
// marker and of EOI: the places where a stream can be cut between segments.
std::vector<std::size_t> SegmentOffsets(const Bytes& stream);
// Offset of the first entropy-coded byte.
std::size_t ScanDataOffset(const Bytes& stream);

}  // namespace picture_test

/*
 * Reads the header segments once, sorting their payloads into maps by marker or table id, then
 * writes them out again in a fixed order. Reading stops at the first SOS, and what follows its
 * header is copied as it stands, so the picture data is not decoded. The accepted input is narrow:
 * an unknown marker, a missing segment or an unexpected table shape ends the work with an error
 * and no bytes.
 */
#include "tools/illustration/SegmentLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace illustration {

namespace {

constexpr std::uint8_t kSOI = 0xD8;
constexpr std::uint8_t kAPP0 = 0xE0;
constexpr std::uint8_t kAPP14 = 0xEE;
constexpr std::uint8_t kDQT = 0xDB;
constexpr std::uint8_t kSOF0 = 0xC0;
constexpr std::uint8_t kDRI = 0xDD;
constexpr std::uint8_t kDHT = 0xC4;
constexpr std::uint8_t kSOS = 0xDA;

// Table class and number as the first byte of a table in DHT: DC 0, DC 1,
// AC 0, AC 1 is the order the window's stream keeps.
constexpr std::array<std::uint8_t, 4> kHuffmanOrder = {0x00, 0x01, 0x10, 0x11};
// These ids have zero in the precision half of the byte, so only 8-bit tables can match.
constexpr std::array<std::uint8_t, 2> kQuantOrder = {0, 1};

using Bytes = std::vector<std::uint8_t>;

// The length counts its own two bytes but not the marker, high byte first: two joined quantisation
// tables give 130 + 2 = 132, written 00 84. A payload above 65533 bytes would lose the upper bits
// of its length.
void AppendSegment(Bytes& out, std::uint8_t marker, const Bytes& payload) {
    const std::size_t length = payload.size() + 2;
    out.insert(out.end(), {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(length & 0xFF)});
    out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace

LaidOutStream LayOutSegments(const Bytes& stream) {
    if (stream.size() < 4 || stream[0] != 0xFF || stream[1] != kSOI) return {{}, "no SOI"};

    // Payloads by marker, in the order libjpeg wrote them; tables by their
    // first byte (class and number, or precision and number).
    std::map<std::uint8_t, Bytes> single;
    std::map<std::uint8_t, Bytes> quantTables;
    std::map<std::uint8_t, Bytes> huffmanTables;
    std::size_t pos = 2;
    std::size_t scanData = 0;
    // Zero can mean "no scan yet" because pos starts at 2 and grows by at least 4 with each
    // segment.
    while (scanData == 0) {
        if (pos + 4 > stream.size() || stream[pos] != 0xFF) return {{}, "broken segment chain"};
        const std::uint8_t marker = stream[pos + 1];
        const std::size_t length = (std::size_t{stream[pos + 2]} << 8) | stream[pos + 3];
        // A length below 2 would put the payload's end before its start. With pos 2 and length 16
        // the payload is bytes 6 to 19, and the next segment starts at 20.
        if (length < 2 || pos + 2 + length > stream.size()) return {{}, "segment overruns"};
        Bytes payload(stream.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                      stream.begin() + static_cast<std::ptrdiff_t>(pos + 2 + length));
        pos += 2 + length;
        switch (marker) {
            case kDQT:  // libjpeg writes one 8-bit table of 65 bytes per segment
                if (payload.size() != 65) return {{}, "unexpected DQT"};
                // A table id seen again replaces the earlier table, here and for DHT; the segments
                // kept in single are refused instead.
                quantTables[payload[0]] = payload;
                break;
            case kDHT: {  // one table per segment: 1 + 16 counts + symbols
                if (payload.size() < 17) return {{}, "short DHT"};
                std::size_t symbols = 0;
                for (std::size_t i = 1; i <= 16; ++i) symbols += payload[i];
                // A table with 12 symbols must be 29 bytes, so a segment holding several tables
                // fails here.
                if (payload.size() != 17 + symbols) return {{}, "unexpected DHT"};
                huffmanTables[payload[0]] = payload;
                break;
            }
            case kSOS:
                single[marker] = payload;
                scanData = pos;
                break;
            case kAPP0:
            case kAPP14:
            case kSOF0:
            case kDRI:
                if (single.count(marker) != 0) return {{}, "repeated segment"};
                single[marker] = payload;
                break;
            default:
                return {{}, "unexpected marker"};
        }
    }
    for (std::uint8_t m : {kAPP0, kAPP14, kSOF0, kDRI, kSOS}) {
        if (single.count(m) == 0) return {{}, "missing segment"};
    }
    // The count and the lookups by id below work together: tables 0 and 2 would pass this test but
    // fail when id 1 is looked up.
    if (quantTables.size() != kQuantOrder.size()) return {{}, "expected two DQT tables"};
    if (huffmanTables.size() != kHuffmanOrder.size()) return {{}, "expected four DHT tables"};

    Bytes out = {0xFF, kSOI};
    AppendSegment(out, kAPP0, single[kAPP0]);
    AppendSegment(out, kAPP14, single[kAPP14]);
    Bytes quant;
    for (std::uint8_t id : kQuantOrder) {
        if (quantTables.count(id) == 0) return {{}, "missing DQT table"};
        quant.insert(quant.end(), quantTables[id].begin(), quantTables[id].end());
    }
    AppendSegment(out, kDQT, quant);
    AppendSegment(out, kSOF0, single[kSOF0]);
    AppendSegment(out, kDRI, single[kDRI]);
    Bytes huffman;
    for (std::uint8_t id : kHuffmanOrder) {
        if (huffmanTables.count(id) == 0) return {{}, "missing DHT table"};
        huffman.insert(huffman.end(), huffmanTables[id].begin(), huffmanTables[id].end());
    }
    AppendSegment(out, kDHT, huffman);
    AppendSegment(out, kSOS, single[kSOS]);
    // The entropy-coded data with its restart markers, and EOI, unchanged.
    out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(scanData), stream.end());
    return {out, {}};
}

}  // namespace illustration

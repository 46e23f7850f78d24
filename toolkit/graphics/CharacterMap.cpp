#include "toolkit/graphics/CharacterMap.h"

#include <utility>

#include "toolkit/graphics/FontFile.h"

namespace toolkit {

namespace {

// The header and its encoding records: platform, encoding, offset.
constexpr qsizetype kCmapCount = 2;
constexpr qsizetype kCmapRecords = 4;
constexpr qsizetype kCmapRecord = 8;
constexpr qsizetype kRecordEncoding = 2;
constexpr qsizetype kRecordOffset = 4;
// Format 4: the segment count, doubled, then four arrays of it.
constexpr qsizetype kSegCountX2 = 6;
constexpr qsizetype kSegEndCodes = 14;
// Format 12: the number of groups, then each group's first and last
// character and the first's glyph.
constexpr qsizetype kGroupCount = 12;
constexpr qsizetype kGroups = 16;
constexpr qsizetype kGroup = 12;

int Rank(std::uint16_t platform, std::uint16_t encoding, std::uint16_t format) {
    if (platform == kCmapWindows && encoding == kCmapWindowsFull && format == kCmapGroups) return 3;
    if (platform == kCmapWindows && encoding == kCmapWindowsBmp && format == kCmapSegments)
        return 2;
    if (platform == kCmapUnicode && (format == kCmapSegments || format == kCmapGroups)) return 1;
    return 0;
}

}  // namespace

CharacterMap::CharacterMap(QByteArray cmap) : cmap_(std::move(cmap)) {
    const int count = ReadU16(cmap_, kCmapCount);
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = kCmapRecords + qsizetype(i) * kCmapRecord;
        if (!Spans(cmap_.size(), record, kCmapRecord)) break;  // a count beyond the table
        const qsizetype offset = ReadU32(cmap_, record + kRecordOffset);
        const int rank = Rank(ReadU16(cmap_, record), ReadU16(cmap_, record + kRecordEncoding),
                              ReadU16(cmap_, offset));
        if (rank > best) {
            best = rank;
            subtable_ = offset;
        }
    }
}

std::uint32_t CharacterMap::GlyphOf(char32_t c) const {
    if (!Valid()) return 0;
    return ReadU16(cmap_, subtable_) == kCmapGroups ? FromGroups(c) : FromSegments(c);
}

std::uint32_t CharacterMap::FromGroups(char32_t c) const {
    const std::uint32_t groups = ReadU32(cmap_, subtable_ + kGroupCount);
    for (std::uint32_t g = 0; g < groups; ++g) {
        const qsizetype at = subtable_ + kGroups + qsizetype(g) * kGroup;
        // A count beyond the table's end: the groups that are there.
        if (!Spans(cmap_.size(), at, kGroup)) return 0;
        const std::uint32_t first = ReadU32(cmap_, at);
        const std::uint32_t last = ReadU32(cmap_, at + 4);
        if (c >= first && c <= last) return ReadU32(cmap_, at + 8) + (c - first);
    }
    return 0;
}

// Segments of consecutive characters, in order of their last ones: each
// either shifts the characters by its delta, or points (from where its own
// range offset lies) into an array of glyphs, which the delta then shifts.
std::uint32_t CharacterMap::FromSegments(char32_t c) const {
    if (c > 0xFFFF) return 0;
    const qsizetype segments = ReadU16(cmap_, subtable_ + kSegCountX2) / 2;
    const qsizetype ends = subtable_ + kSegEndCodes;
    const qsizetype starts = ends + segments * 2 + 2;  // past a reserved word
    const qsizetype deltas = starts + segments * 2;
    const qsizetype ranges = deltas + segments * 2;
    for (qsizetype s = 0; s < segments; ++s) {
        if (!Spans(cmap_.size(), ranges + s * 2, 2)) return 0;
        if (c > ReadU16(cmap_, ends + s * 2)) continue;
        const std::uint16_t start = ReadU16(cmap_, starts + s * 2);
        if (c < start) return 0;
        const std::uint16_t delta = ReadU16(cmap_, deltas + s * 2);
        const std::uint16_t range = ReadU16(cmap_, ranges + s * 2);
        if (range == 0) return (c + delta) & 0xFFFF;
        const std::uint16_t glyph = ReadU16(cmap_, ranges + s * 2 + range + (c - start) * 2);
        return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
    }
    return 0;
}

}  // namespace toolkit

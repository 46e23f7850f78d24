// A face's map from characters to glyphs, read from its cmap table with every
// offset checked: the table, and the offsets in it, come from the face's file.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace toolkit {

// Platforms and encodings of cmap's subtables, and the formats read here.
inline constexpr std::uint16_t kCmapUnicode = 0;
inline constexpr std::uint16_t kCmapWindows = 3;
inline constexpr std::uint16_t kCmapWindowsBmp = 1;
inline constexpr std::uint16_t kCmapWindowsFull = 10;
inline constexpr std::uint16_t kCmapSegments = 4;
inline constexpr std::uint16_t kCmapGroups = 12;

class CharacterMap {
  public:
    // The face's Unicode map: the full one (Windows, 10) over the basic one
    // (Windows, 1) over any Unicode platform's, each in the formats read
    // here; none when the table has no such subtable.
    explicit CharacterMap(QByteArray cmap);

    bool Valid() const { return subtable_ >= 0; }
    // The glyph of `c`; 0, the missing glyph, where the map has none.
    std::uint32_t GlyphOf(char32_t c) const;

  private:
    std::uint32_t FromGroups(char32_t c) const;
    std::uint32_t FromSegments(char32_t c) const;

    QByteArray cmap_;
    qsizetype subtable_ = -1;  // where the chosen subtable starts
};

}  // namespace toolkit

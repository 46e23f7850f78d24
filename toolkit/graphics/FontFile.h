// The tables of an OpenType face, as Qt's raw font gives them, and the font
// file they make again. Lets the toolkit register an adjusted copy of a face
// that the system matched, whatever file it came from.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRawFont>
#include <cstdint>
#include <map>
#include <span>

namespace toolkit {

struct FontFile {
    // 0x00010000 for TrueType outlines, 'OTTO' for CFF ones.
    std::uint32_t version = 0x00010000;
    // Table tag to data; a file lists its tables in this order of tags.
    std::map<QByteArray, QByteArray> tables;

    QByteArray* Table(const char* tag);
    const QByteArray* Table(const char* tag) const;
    // The font file: directory, then each table on a four-byte boundary.
    QByteArray ToData() const;
};

// The tables named in `tags` that the face has. A face without outlines of
// either kind gives no tables at all.
FontFile ReadFontFile(const QRawFont& face, std::span<const char* const> tags);
// The same from the bytes of a font file (one face, not a collection), so
// that a face's tables can be had without opening it as a font engine. A
// damaged table directory, or one whose tables do not all lie inside the
// file, gives no tables at all.
FontFile ReadFontFile(const QByteArray& fontData, std::span<const char* const> tags);
// One table of a font file's bytes, empty where it has none or where the
// directory is damaged: a view into `fontData`, valid as long as its bytes are.
QByteArray FontTable(const QByteArray& fontData, const char* tag);
// The bytes of a file opened for reading: mapped where the system can (a
// view, valid while `file` stays open), else read.
QByteArray FileBytes(QFile& file);

// A name table that gives a face the family and style names, in English for
// Windows with Unicode (which every reader of fonts takes).
QByteArray NameTable(const QString& family, const QString& style);

// Offsets of the fields that more than one reader of the tables uses, by
// table; the further fields that the copies in finer units scale are listed
// where they are scaled.
inline constexpr int kHeadUnitsPerEm = 18;
inline constexpr int kHeadMacStyle = 44;
inline constexpr int kHeadIndexToLocFormat = 50;
inline constexpr int kHheaAdvanceWidthMax = 10;
inline constexpr int kHheaNumberOfHMetrics = 34;
// hmtx: an advance and a left side bearing for each of the first glyphs.
inline constexpr int kHmtxLongMetric = 4;
inline constexpr int kMaxpNumGlyphs = 4;
inline constexpr int kOs2WeightClass = 4;
inline constexpr int kOs2FsSelection = 62;
inline constexpr int kOs2WinAscent = 74;
inline constexpr int kOs2WinDescent = 76;

// Whether `count` bytes from `offset` lie inside `size` bytes, for any
// offset and count at all: the offsets come from the file.
constexpr bool Spans(qsizetype size, qsizetype offset, qsizetype count) {
    return offset >= 0 && count >= 0 && offset <= size && count <= size - offset;
}

// Big-endian fields of a table at any offset, the one way every reader of a
// face's bytes takes them: reads outside it give 0, writes outside it are
// dropped, as the tables and the offsets in them come from files that may be
// short or damaged.
std::uint8_t ReadU8(const QByteArray& table, qsizetype offset);
std::uint16_t ReadU16(const QByteArray& table, qsizetype offset);
std::uint32_t ReadU32(const QByteArray& table, qsizetype offset);
void WriteU16(QByteArray& table, qsizetype offset, std::uint16_t value);
void AppendU16(QByteArray& out, std::uint16_t value);
void AppendU32(QByteArray& out, std::uint32_t value);

}  // namespace toolkit

/*
 * Reads chosen tables out of a font, holds them by tag, and writes them back as a new font file.
 * Both ReadFontFile overloads, one fed by Qt's face and one by a file's bytes, end in Finish,
 * which readies the tables for ToData. ToData lays out header, directory and padded tables, then
 * fills in the checksum that Finish zeroed. The ReadU and WriteU16 helpers check offsets against
 * the table's size, so damaged data yields zeros rather than reads past its end. NameTable
 * separately builds a name table for a given family and style.
 */
#include "toolkit/graphics/FontFile.h"

#include <QtEndian>
#include <cstring>
#include <iterator>
#include <utility>

namespace toolkit {

namespace {

constexpr std::uint32_t kCffVersion = 0x4F54544F;  // 'OTTO'
constexpr int kDirectoryHeader = 12;
constexpr int kTableRecord = 16;
// head's checkSumAdjustment, and what the whole file sums to with it.
constexpr int kAdjustmentOffset = 8;
constexpr std::uint32_t kChecksumMagic = 0xB1B0AFBA;

// The sum of the big-endian words of `data`, padded with zeros; a word at a
// time, as the copies of a face are summed at every start.
std::uint32_t Checksum(const QByteArray& data) {
    std::uint32_t sum = 0;
    const char* bytes = data.constData();
    const qsizetype whole = data.size() & ~qsizetype{3};
    for (qsizetype at = 0; at < whole; at += 4) sum += qFromBigEndian<std::uint32_t>(bytes + at);
    std::uint32_t last = 0;
    // The last one to three bytes count as the high bytes of a word. The five bytes 01 02 03 04 05
    // sum to 0x01020304 + 0x05000000 = 0x06020304. Overflow wraps, as font checksums are taken
    // modulo 2^32.
    for (qsizetype at = whole; at < whole + 4; ++at) {
        last = last << 8 | (at < data.size() ? static_cast<unsigned char>(bytes[at]) : 0u);
    }
    return whole < data.size() ? sum + last : sum;
}

}  // namespace

// Out of range reads as 0, here and in the wider readers, so a caller cannot tell a missing value
// from a stored zero.
std::uint8_t ReadU8(const QByteArray& table, qsizetype offset) {
    return Spans(table.size(), offset, 1) ? static_cast<std::uint8_t>(table[offset]) : 0;
}

std::uint16_t ReadU16(const QByteArray& table, qsizetype offset) {
    if (!Spans(table.size(), offset, 2)) return 0;
    return qFromBigEndian<std::uint16_t>(table.constData() + offset);
}

std::uint32_t ReadU32(const QByteArray& table, qsizetype offset) {
    if (!Spans(table.size(), offset, 4)) return 0;
    return qFromBigEndian<std::uint32_t>(table.constData() + offset);
}

// A write that does not fit whole is dropped and the table keeps its size. Calling data()
// detaches, so other arrays sharing the bytes stay as they were.
void WriteU16(QByteArray& table, qsizetype offset, std::uint16_t value) {
    if (!Spans(table.size(), offset, 2)) return;
    qToBigEndian(value, table.data() + offset);
}

void AppendU16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendU32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The pointer leads into the stored table, so changes through it reach the file; it is dead once
// that table is removed.
QByteArray* FontFile::Table(const char* tag) {
    const auto found = tables.find(QByteArray(tag));
    return found == tables.end() ? nullptr : &found->second;
}

const QByteArray* FontFile::Table(const char* tag) const {
    const auto found = tables.find(QByteArray(tag));
    return found == tables.end() ? nullptr : &found->second;
}

namespace {

// The number of tables in a font file's directory; 0 unless the directory
// and every table it lists lie inside the file, as in a file cut short.
int WholeDirectory(const QByteArray& fontData) {
    const int count = ReadU16(fontData, 4);
    if (!Spans(fontData.size(), 0, kDirectoryHeader + qsizetype(count) * kTableRecord)) return 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = kDirectoryHeader + qsizetype(i) * kTableRecord;
        // A directory record holds tag, checksum, offset and length, four bytes each; offsets
        // count from the start of the file. One table out of bounds rejects the whole font.
        if (!Spans(fontData.size(), ReadU32(fontData, record + 8), ReadU32(fontData, record + 12)))
            return 0;
    }
    return count;
}

}  // namespace

// The result is a view into fontData, not a copy, and must not outlive those bytes. The tag needs
// four characters, padded with spaces as in "CFF ". An absent table and a broken directory both
// give an empty array.
QByteArray FontTable(const QByteArray& fontData, const char* tag) {
    const int count = WholeDirectory(fontData);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = kDirectoryHeader + qsizetype(i) * kTableRecord;
        if (std::memcmp(fontData.constData() + record, tag, 4) != 0) continue;
        return QByteArray::fromRawData(fontData.constData() + ReadU32(fontData, record + 8),
                                       ReadU32(fontData, record + 12));
    }
    return {};
}

// Mapped bytes are not copied: they stay readable only while the mapping lasts, at most as long as
// the QFile object. Where mapping fails, the bytes are read into memory instead.
QByteArray FileBytes(QFile& file) {
    const uchar* mapped = file.map(0, file.size());
    return mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                            static_cast<qsizetype>(file.size()))
                  : file.readAll();
}

namespace {

// What both readers of a face leave the same way.
FontFile Finish(FontFile file) {
    // The file's checksum is summed anew when it is written.
    if (QByteArray* head = file.Table("head"); head && head->size() >= kAdjustmentOffset + 4) {
        // ToData's sums for head and for the whole file must both be taken with this field at
        // zero.
        qToBigEndian<std::uint32_t>(0, head->data() + kAdjustmentOffset);
    }
    if (file.tables.count("CFF ")) {
        file.version = kCffVersion;
    } else if (!file.tables.count("glyf") || !file.tables.count("loca")) {
        // Without outlines, either CFF or glyf with loca, the face is of no use; an empty table
        // list tells the caller so.
        file.tables.clear();
    }
    return file;
}

}  // namespace

FontFile ReadFontFile(const QRawFont& face, std::span<const char* const> tags) {
    FontFile file;
    for (const char* tag : tags) {
        QByteArray data = face.fontTable(tag);
        if (!data.isEmpty()) file.tables.emplace(QByteArray(tag), std::move(data));
    }
    return Finish(std::move(file));
}

FontFile ReadFontFile(const QByteArray& fontData, std::span<const char* const> tags) {
    FontFile file;
    for (const char* tag : tags) {
        const QByteArray view = FontTable(fontData, tag);
        // A copy: the tables are changed, and outlive the file's bytes.
        if (!view.isEmpty())
            file.tables.emplace(QByteArray(tag), QByteArray(view.data(), view.size()));
    }
    return Finish(std::move(file));
}

QByteArray FontFile::ToData() const {
    const int count = static_cast<int>(tables.size());
    int log2 = 0;
    while ((2 << log2) <= count) ++log2;
    // The directory's search fields rest on the largest power of two within the count. Ten tables
    // give log2 = 3, a searchRange of 8 * 16 = 128 and a remainder of 160 - 128 = 32.
    const int searchRange = kTableRecord << log2;

    std::uint32_t size = kDirectoryHeader + count * kTableRecord;
    for (const auto& [tag, data] : tables) size += (data.size() + 3) & ~3;
    // Exactly: Qt keeps the file's bytes as long as the face is registered.
    QByteArray out;
    out.reserve(size);
    AppendU32(out, version);
    AppendU16(out, static_cast<std::uint16_t>(count));
    AppendU16(out, static_cast<std::uint16_t>(searchRange));
    AppendU16(out, static_cast<std::uint16_t>(log2));
    AppendU16(out, static_cast<std::uint16_t>(count * kTableRecord - searchRange));
    std::uint32_t offset = kDirectoryHeader + count * kTableRecord;
    for (const auto& [tag, data] : tables) {
        out.append(tag.left(4).leftJustified(4, ' '));
        AppendU32(out, Checksum(data));
        AppendU32(out, offset);
        AppendU32(out, static_cast<std::uint32_t>(data.size()));
        // Offsets advance by padded sizes while the directory stores the true ones: a 5-byte table
        // takes 8. This rounding must match the padding appended below, and both loops must run in
        // the same order.
        offset += (data.size() + 3) & ~3;
    }
    qsizetype headAt = -1;
    for (const auto& [tag, data] : tables) {
        if (tag == "head") headAt = out.size();
        out.append(data);
        out.append((4 - data.size() % 4) % 4, '\0');
    }
    // The whole file sums to the magic number through head's adjustment field.
    if (headAt >= 0 && tables.at("head").size() >= kAdjustmentOffset + 4) {
        // This comes last, since the sum covers every byte written. The field lies on a word
        // boundary, so adding the difference there brings the total to exactly the magic number.
        qToBigEndian<std::uint32_t>(kChecksumMagic - Checksum(out),
                                    out.data() + headAt + kAdjustmentOffset);
    }
    return out;
}

QByteArray NameTable(const QString& family, const QString& style) {
    QString postScript = family + QLatin1Char('-') + style;
    // A PostScript name keeps printable ASCII without spaces: "Foo Sans" and "Bold" become
    // "FooSans-Bold".
    postScript.removeIf([](QChar c) { return c.unicode() < 0x21 || c.unicode() > 0x7E; });
    // Records differ only in their id, and the format wants them sorted, so the ids must stay
    // ascending.
    const std::pair<std::uint16_t, QString> names[] = {
        {1, family}, {2, style}, {4, family + QLatin1Char(' ') + style}, {6, postScript}};
    constexpr int kHeader = 6;
    constexpr int kRecord = 12;
    QByteArray records;
    QByteArray strings;
    for (const auto& [id, text] : names) {
        QByteArray record(kRecord, '\0');
        WriteU16(record, 0, 3);       // Windows
        WriteU16(record, 2, 1);       // Unicode BMP
        WriteU16(record, 4, 0x0409);  // US English
        WriteU16(record, 6, id);
        // Length and offset count bytes, two per UTF-16 unit. For "Foo" and "Bold" the lengths are
        // 6, 8, 16 and 16, at offsets 0, 6, 14 and 30.
        WriteU16(record, 8, static_cast<std::uint16_t>(text.size() * 2));
        WriteU16(record, 10, static_cast<std::uint16_t>(strings.size()));
        records += record;
        for (const QChar c : text) {
            char bytes[2];
            qToBigEndian(c.unicode(), bytes);
            strings.append(bytes, 2);
        }
    }
    QByteArray table(kHeader, '\0');
    WriteU16(table, 2, static_cast<std::uint16_t>(std::size(names)));
    // Where the strings begin, from the table's start: 6 + 4 * 12 = 54.
    WriteU16(table, 4, static_cast<std::uint16_t>(kHeader + records.size()));
    return table + records + strings;
}

}  // namespace toolkit

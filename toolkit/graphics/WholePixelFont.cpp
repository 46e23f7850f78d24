#include "toolkit/graphics/WholePixelFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/FontUnits.h"
#include "toolkit/graphics/PixelAdvance.h"
#include "toolkit/graphics/StrokeWeight.h"

namespace toolkit {

namespace {

// What the copy keeps: outlines, metrics, character map and substitutions.
// Left out are embedded bitmaps (drawn instead of the outlines at some sizes,
// with their own advances), device metrics and the name, which is new.
constexpr const char* kCopiedTables[] = {
    "cmap", "head", "hhea", "hmtx", "maxp", "OS/2", "post", "glyf", "loca",
    "CFF ", "cvt ", "fpgm", "prep", "gasp", "GDEF", "GSUB", "GPOS",
};

// Offsets of the fields this copy reads or changes.
constexpr int kHdmxRecords = 8;
constexpr int kPostHeaderSize = 32;

constexpr std::uint16_t kMacStyleBold = 1 << 0;
constexpr std::uint16_t kFsSelectionBold = 1 << 5;
constexpr std::uint16_t kFsSelectionRegular = 1 << 6;
constexpr std::uint16_t kWeightRegular = 400;

// The tables that the bold test reads of a face's outlines.
constexpr const char* kOutlineTables[] = {"cmap", "head", "loca", "glyf", "maxp"};

// The face that Qt matches for a request, as the copy is made of it.
struct MatchedFace {
    FontFile file;    // the tables the copy keeps
    QByteArray hdmx;  // the device widths, which it drops
    QString family;
    QString style;
    QString path;  // the file it was read from, if it was
    QRawFont raw;  // the font engine it was read through, if it was
};

// Read from the file that the program registered it from: opening a face as
// a font engine costs far more than reading its tables.
std::optional<MatchedFace> FaceFromFile(const QFont& request, std::span<const char* const> tags) {
    const std::optional<FaceFile> registered = RegisteredFaceFile(request);
    if (!registered) return std::nullopt;
    QFile file(registered->path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = FileBytes(file);
    const QByteArray hdmx = FontTable(data, "hdmx");
    MatchedFace face{ReadFontFile(data, tags), QByteArray(hdmx.data(), hdmx.size()),
                     registered->family,       registered->style,
                     registered->path,         QRawFont()};
    if (face.file.tables.empty()) return std::nullopt;
    return face;
}

std::optional<MatchedFace> FaceFromEngine(const QFont& request, std::span<const char* const> tags) {
    QRawFont raw = QRawFont::fromFont(request);
    if (!raw.isValid()) return std::nullopt;
    return MatchedFace{ReadFontFile(raw, tags),
                       raw.fontTable("hdmx"),
                       raw.familyName(),
                       raw.styleName(),
                       QString(),
                       raw};
}

std::optional<MatchedFace> MatchFace(const QFont& request, std::span<const char* const> tags) {
    std::optional<MatchedFace> face = FaceFromFile(request, tags);
    return face ? face : FaceFromEngine(request, tags);
}

// The face's device widths for `ppem` (hdmx), one byte a glyph, if it has them.
QByteArray DeviceWidths(const QByteArray& hdmx, int ppem, int glyphCount) {
    const int records = static_cast<std::int16_t>(ReadU16(hdmx, 2));
    const auto recordSize = static_cast<qsizetype>(ReadU32(hdmx, 4));
    if (recordSize < 2 + glyphCount) return {};
    for (int i = 0; i < records; ++i) {
        const qsizetype at = kHdmxRecords + qsizetype(i) * recordSize;
        if (at + 2 + glyphCount > hdmx.size()) break;
        if (static_cast<unsigned char>(hdmx[at]) == ppem) return hdmx.mid(at + 2, glyphCount);
    }
    return {};
}

// Each glyph's advance in whole pixels at `ppem`: the face's device width
// for the size where it has one, else its design advance rounded.
std::vector<int> PixelAdvances(FontFile& file, const QByteArray& hdmx, int ppem) {
    const QByteArray& hmtx = *file.Table("hmtx");
    const int unitsPerEm = ReadU16(*file.Table("head"), kHeadUnitsPerEm);
    const int metrics =
        std::min<int>(ReadU16(*file.Table("hhea"), kHheaNumberOfHMetrics), hmtx.size() / 4);
    const QByteArray device =
        DeviceWidths(hdmx, ppem, ReadU16(*file.Table("maxp"), kMaxpNumGlyphs));
    std::vector<int> pixels;
    for (int glyph = 0; glyph < metrics; ++glyph) {
        const int design = ReadU16(hmtx, glyph * 4);
        pixels.push_back(glyph < device.size()
                             ? static_cast<unsigned char>(device[glyph])
                             : static_cast<int>(std::lround(double(design) * ppem / unitsPerEm)));
    }
    return pixels;
}

// The smallest factor for the face's units at which every one of `pixels`
// has units of its own: 1 while a unit is at most a 64th of a pixel, more at
// larger sizes. 1 where no factor the face can take will do.
int FinerUnits(const std::vector<int>& pixels, int ppem, int unitsPerEm) {
    const std::set<int> distinct(pixels.begin(), pixels.end());
    for (int factor = 1; unitsPerEm > 0 && unitsPerEm * factor <= kMaxUnitsPerEm; ++factor) {
        const bool exact = std::all_of(distinct.begin(), distinct.end(), [&](int p) {
            return UnitsForPixels(p, ppem, unitsPerEm * factor).has_value();
        });
        if (exact) return factor;
    }
    return 1;
}

// Sets each glyph's advance to its units for `pixels`; where there are none,
// to the units just above, the nearest that Qt's 26.6 arithmetic allows.
void SetAdvances(FontFile& file, const std::vector<int>& pixels, int ppem) {
    QByteArray& hmtx = *file.Table("hmtx");
    const int unitsPerEm = ReadU16(*file.Table("head"), kHeadUnitsPerEm);
    std::uint16_t widest = 0;
    for (std::size_t glyph = 0; glyph < pixels.size(); ++glyph) {
        const std::int64_t units =
            UnitsForPixels(pixels[glyph], ppem, unitsPerEm)
                .value_or((std::int64_t(pixels[glyph]) * unitsPerEm + ppem - 1) / ppem);
        const auto stored = static_cast<std::uint16_t>(std::clamp<std::int64_t>(units, 0, 0xFFFF));
        WriteU16(hmtx, static_cast<int>(glyph) * 4, stored);
        widest = std::max(widest, stored);
    }
    WriteU16(*file.Table("hhea"), kHheaAdvanceWidthMax, widest);
}

// Makes every advance a whole number of pixels at `ppem`, in units made
// finer where the face's own are too coarse for the size.
void RoundAdvances(FontFile& file, const QByteArray& hdmx, int ppem) {
    const std::vector<int> pixels = PixelAdvances(file, hdmx, ppem);
    const int factor = FinerUnits(pixels, ppem, ReadU16(*file.Table("head"), kHeadUnitsPerEm));
    // A face that cannot take finer units keeps its own; its advances then
    // come within a unit of whole pixels.
    if (factor > 1) ScaleFontUnits(file, factor);
    SetAdvances(file, pixels, ppem);
}

// Text is drawn by glyph index: the glyphs' names (which format 2 of 'post'
// spells out, a tenth of the copy) go, and the header's underline and pitch
// stay, as format 3 keeps them.
void DropGlyphNames(FontFile& file) {
    QByteArray* post = file.Table("post");
    if (!post || post->size() < kPostHeaderSize) return;
    post->truncate(kPostHeaderSize);
    WriteU16(*post, 0, 3);
    WriteU16(*post, 2, 0);
}

void MarkRegularWeight(FontFile& file) {
    if (QByteArray* os2 = file.Table("OS/2")) {
        WriteU16(*os2, kOs2WeightClass, kWeightRegular);
        const std::uint16_t selection = ReadU16(*os2, kOs2FsSelection);
        WriteU16(*os2, kOs2FsSelection, (selection & ~kFsSelectionBold) | kFsSelectionRegular);
    }
    QByteArray& head = *file.Table("head");
    WriteU16(head, kHeadMacStyle, ReadU16(head, kHeadMacStyle) & ~kMacStyleBold);
}

// Whether a bold face draws the strokes of its family's regular face, so that
// the bold request must thicken them.
bool OnlyCalledBold(const MatchedFace& face, const QFont& request) {
    QFont regularRequest = request;
    regularRequest.setWeight(QFont::Normal);
    const std::optional<MatchedFace> regular = MatchFace(regularRequest, kOutlineTables);
    if (!regular) return false;
    const bool sameFace = face.path.isEmpty()
                              ? regular->family == face.family && regular->style == face.style
                              : regular->path == face.path;
    if (sameFace) return false;
    if (const std::optional<bool> heavier = HasHeavierStrokes(face.file, regular->file)) {
        return !*heavier;
    }
    // Outlines other than TrueType ones are measured through the engines.
    const QRawFont faceRaw = face.raw.isValid() ? face.raw : QRawFont::fromFont(request);
    const QRawFont regularRaw =
        regular->raw.isValid() ? regular->raw : QRawFont::fromFont(regularRequest);
    return faceRaw.isValid() && regularRaw.isValid() && !HasHeavierStrokes(faceRaw, regularRaw);
}

// Registers the copy for `request`; the copy's family, or none.
QString RegisterCopy(const QFont& request) {
    const int ppem = request.pixelSize();
    std::optional<MatchedFace> face = MatchFace(request, kCopiedTables);
    if (!face) return {};
    for (const char* needed : {"head", "hhea", "hmtx", "maxp", "cmap"}) {
        if (!face->file.Table(needed)) return {};
    }
    // Told from the face's own outlines, before its units may be made finer.
    const bool thicken = request.weight() >= QFont::Bold && OnlyCalledBold(*face, request);
    RoundAdvances(face->file, face->hdmx, ppem);
    DropGlyphNames(face->file);
    QString style = face->style;
    if (thicken) {
        MarkRegularWeight(face->file);
        style = QStringLiteral("Regular");
    }
    // QString::arg would format the size by the user's locale, whose tables
    // are pages of their own brought in for this alone.
    const QString family = face->family + QLatin1Char(' ') + face->style + QLatin1String(" @") +
                           QString::number(ppem) + QLatin1String("px");
    face->file.tables[QByteArrayLiteral("name")] = NameTable(family, style);
    const QByteArray data = face->file.ToData();
    face.reset();  // the tables, before Qt reads the copy
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

}  // namespace

QFont WholePixelFont(const QFont& request) {
    QFont font = request;
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    if (font.pixelSize() <= 0) return font;
    // One copy a face and size for the life of the program, like the faces
    // the system registers.
    static std::map<std::tuple<QString, int, int, bool>, QString> copies;
    const auto key =
        std::make_tuple(request.family(), request.pixelSize(), request.weight(), request.italic());
    auto found = copies.find(key);
    if (found == copies.end()) found = copies.emplace(key, RegisterCopy(font)).first;
    if (found->second.isEmpty()) return font;
    font.setFamily(found->second);
    font.setStyleName(QString());
    return font;
}

}  // namespace toolkit

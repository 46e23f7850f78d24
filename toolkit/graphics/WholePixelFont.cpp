#include "toolkit/graphics/WholePixelFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/StrokeWeight.h"
#include "toolkit/graphics/WholePixelTables.h"

namespace toolkit {

namespace {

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
    // TrueType outlines that give no verdict are damaged: the face is left as
    // it is. Outlines of other kinds are measured as the engines draw them.
    if (face.file.Table("glyf") || regular->file.Table("glyf")) return false;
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
    // Told from the face's own outlines, before its units may be made finer.
    const bool thicken = request.weight() >= QFont::Bold && OnlyCalledBold(*face, request);
    if (!MakeWholePixelTables(face->file, face->hdmx, ppem, thicken)) return {};
    const QString style = thicken ? QStringLiteral("Regular") : face->style;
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

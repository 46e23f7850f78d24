/*
 * Measures text lines by the Windows ascent and descent of a face, and keeps track of the Tahoma
 * faces that were registered from files. RegisterTahoma fills a list that lasts as long as the
 * program, and RegisteredFaceFile searches it, so before the first has run the second finds
 * nothing. Weight and slant are read from a face's file at the first request for its family and
 * kept in the list.
 */
#include "toolkit/graphics/FontMetrics.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/SystemFonts.h"

namespace toolkit {

namespace {

struct WinMetrics {
    int ascent;
    int descent;
};

WinMetrics Measure(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= kOs2WinDescent + 2 && raw.unitsPerEm() > 0) {
        const double scale = raw.pixelSize() / raw.unitsPerEm();
        // Rounded one by one, so the line height is a sum of whole pixels: 10.4 and 3.4 make 10 +
        // 3 = 13, not the 14 of their sum rounded.
        return {static_cast<int>(std::lround(ReadU16(os2, kOs2WinAscent) * scale)),
                static_cast<int>(std::lround(ReadU16(os2, kOs2WinDescent) * scale))};
    }
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent()};
}

}  // namespace

int LineHeight(const QFont& font) {
    const WinMetrics m = Measure(font);
    return m.ascent + m.descent;
}

int LineAscent(const QFont& font) { return Measure(font).ascent; }

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

namespace {

constexpr std::uint16_t kSelectionItalic = 1 << 0;

struct Registered {
    QString path;
    QString family;
    // Read from the file when first asked for.
    std::optional<std::pair<int, bool>> weightAndItalic;
};

// The faces registered from files, in a family that nothing else provides.
std::vector<Registered>& RegisteredFaces() {
    static std::vector<Registered> faces;
    return faces;
}

std::pair<int, bool> WeightAndItalic(const QString& path) {
    QFile file(path);
    // Weight 0 stands for unknown and matches no request, as QFont's weights start at 1. A file
    // without an OS/2 table gives 0 as well.
    if (!file.open(QIODevice::ReadOnly)) return {0, false};
    const QByteArray data = FileBytes(file);
    // Both arrays may be views into the mapped file, so they are used up before `file` closes.
    const QByteArray os2 = FontTable(data, "OS/2");
    return {ReadU16(os2, kOs2WeightClass), (ReadU16(os2, kOs2FsSelection) & kSelectionItalic) != 0};
}

}  // namespace

void RegisterTahoma() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const QString& path : TahomaFiles()) {
        const int id = QFontDatabase::addApplicationFont(path);
        // A file that Qt refuses has the id -1 and no families, and so is not listed.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.size() == 1) RegisteredFaces().push_back({path, families.first(), {}});
    }
}

std::optional<FaceFile> RegisteredFaceFile(const QFont& request) {
    if (!request.styleName().isEmpty()) return std::nullopt;
    for (Registered& face : RegisteredFaces()) {
        if (face.family.compare(request.family(), Qt::CaseInsensitive) != 0) continue;
        if (!face.weightAndItalic) face.weightAndItalic = WeightAndItalic(face.path);
        // Exact match, no nearest one: a request for weight 600 finds nothing among faces of 400
        // and 700.
        if (*face.weightAndItalic != std::pair<int, bool>(request.weight(), request.italic())) {
            continue;
        }
        // The style by Qt's own name for it, as its font engines give it.
        for (const QString& style : QFontDatabase::styles(face.family)) {
            if (QFontDatabase::weight(face.family, style) == request.weight() &&
                QFontDatabase::italic(face.family, style) == request.italic()) {
                return FaceFile{face.path, face.family, style};
            }
        }
    }
    return std::nullopt;
}

}  // namespace toolkit

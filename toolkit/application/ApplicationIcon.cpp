#include "toolkit/application/ApplicationIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

#include "toolkit/graphics/XpmImage.h"

namespace toolkit {

namespace {

// The drawings besides MAINICON, as raw RGBA bytes (tools/icon writes them).
constexpr struct {
    int size;
    const char* resource;
} kDrawings[] = {
    {16, ":/icons/WindowIcon16.rgba"},
    {24, ":/icons/WindowIcon24.rgba"},
    {48, ":/icons/WindowIcon48.rgba"},
};
constexpr qsizetype kBytesPerPixel = 4;

// MAINICON is an XPM, read by our own reader: a PNG would bring libpng's and
// zlib's pages in for 32 by 32 pixels, and Qt's reader its plug-in search.
QImage MainIcon() {
    const QResource resource(QStringLiteral(":/icons/MAINICON.xpm"));
    if (!resource.isValid()) return {};
    // Stored as it is: the text is read where the program file carries it.
    return ReadXpm(resource.uncompressedData());
}

// The picture is read in place: the program file carries it uncompressed,
// for as long as the program runs.
QImage Drawing(int size, const char* path) {
    const QResource resource(QString::fromLatin1(path));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != kBytesPerPixel * size * size) {
        return {};
    }
    return QImage(resource.data(), size, size, kBytesPerPixel * size, QImage::Format_RGBA8888);
}

}  // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    const QImage mainIcon = MainIcon();
    if (!mainIcon.isNull()) icon.addPixmap(QPixmap::fromImage(mainIcon));
    for (const auto& [size, resource] : kDrawings) {
        const QImage drawing = Drawing(size, resource);
        if (!drawing.isNull()) icon.addPixmap(QPixmap::fromImage(drawing));
    }
    return icon;
}

}  // namespace toolkit

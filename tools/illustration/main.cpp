// make_illustration OUTPUT.jpg [PREVIEW.png]: draws the pot over the camp
// fire, encodes it as the window's baseline JPEG stream and writes the bare
// stream; the optional preview is the encoded picture enlarged four times.
// The build's `illustration` target runs it to refresh ui/Illustration.jpg.
#include <QFile>
#include <QImage>
#include <cstdio>

#include "tools/illustration/BaselineEncoder.h"
#include "tools/illustration/IllustrationDrawing.h"
#include "tools/illustration/SegmentLayout.h"

namespace {

constexpr int kPreviewScale = 4;

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg [PREVIEW.png]\n", argv[0]);
        return 2;
    }
    const auto laidOut = illustration::LayOutSegments(
        illustration::EncodeBaseline(illustration::DrawIllustration()));
    if (!laidOut.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], laidOut.error.c_str());
        return 1;
    }
    if (!WriteFile(argv[1], laidOut.bytes)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    if (argc == 3) {
        const QImage decoded =
            QImage::fromData(laidOut.bytes.data(), static_cast<int>(laidOut.bytes.size()), "JPG");
        const QImage shown = decoded.isNull() ? illustration::DrawIllustration() : decoded;
        if (!shown.scaled(shown.size() * kPreviewScale).save(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
    }
    return 0;
}

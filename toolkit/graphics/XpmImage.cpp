#include "toolkit/graphics/XpmImage.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace toolkit {

namespace {

// The quoted strings of the array, one after another; comments and the C
// around them are skipped. Kept small: every byte of the program file is
// mapped at start.
class Strings {
  public:
    explicit Strings(QByteArrayView text) : text_(text) {}

    // The next string; nullopt at the end or where a string is left open.
    std::optional<QByteArrayView> Next() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '/' && text_.sliced(at_).startsWith("/*")) {
                const qsizetype end = text_.indexOf("*/", at_ + 2);
                if (end < 0) break;
                at_ = end + 2;
            } else if (c == '"') {
                const qsizetype end = text_.indexOf('"', at_ + 1);
                if (end < 0) break;
                const QByteArrayView string = text_.sliced(at_ + 1, end - at_ - 1);
                at_ = end + 1;
                return string;
            } else {
                ++at_;
            }
        }
        at_ = text_.size();
        return std::nullopt;
    }

  private:
    QByteArrayView text_;
    qsizetype at_ = 0;
};

// The next word of `text` from `at` on, past spaces and tabs.
QByteArrayView Word(QByteArrayView text, qsizetype& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const qsizetype start = at;
    while (at < text.size() && text[at] != ' ' && text[at] != '\t') ++at;
    return text.sliced(start, at - start);
}

int Number(QByteArrayView word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() ? value : 0;
}

// "#RRGGBB" or "None".
std::optional<QRgb> Colour(QByteArrayView value) {
    if (value.compare("None", Qt::CaseInsensitive) == 0) return qRgba(0, 0, 0, 0);
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    const auto [end, error] = std::from_chars(value.begin() + 1, value.end(), rgb, 16);
    if (error != std::errc() || end != value.end()) return std::nullopt;
    return 0xFF000000u | rgb;
}

// A pixel's characters (at most four) as one key.
std::uint32_t Key(QByteArrayView characters) {
    std::uint32_t key = 0;
    for (const char c : characters) key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

constexpr int kMostColours = 256;
constexpr int kLargest = 1024;

}  // namespace

QImage ReadXpm(QByteArrayView text) {
    Strings strings(text);
    const auto header = strings.Next();
    if (!header) return {};
    qsizetype at = 0;
    const int width = Number(Word(*header, at)), height = Number(Word(*header, at));
    const int colours = Number(Word(*header, at)), perPixel = Number(Word(*header, at));
    if (width <= 0 || height <= 0 || colours <= 0 || perPixel <= 0 || width > kLargest ||
        height > kLargest || colours > kMostColours || perPixel > 4) {
        return {};
    }
    std::array<std::pair<std::uint32_t, QRgb>, kMostColours> palette;
    for (int i = 0; i < colours; ++i) {
        const auto entry = strings.Next();
        if (!entry || entry->size() < perPixel) return {};
        // After the key: pairs of a context ("c" for colour) and a value.
        std::optional<QRgb> colour;
        at = perPixel;
        for (QByteArrayView context = Word(*entry, at); !context.isEmpty();
             context = Word(*entry, at)) {
            const QByteArrayView value = Word(*entry, at);
            if (context == "c") colour = Colour(value);
        }
        if (!colour) return {};
        palette[i] = {Key(entry->first(perPixel)), *colour};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < height; ++y) {
        const auto row = strings.Next();
        if (!row || row->size() != qsizetype(width) * perPixel) return {};
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t key = Key(row->sliced(qsizetype(x) * perPixel, perPixel));
            int found = 0;
            while (found < colours && palette[found].first != key) ++found;
            if (found == colours) return {};
            pixels[x] = palette[found].second;
        }
    }
    return image;
}

}  // namespace toolkit

#include "tools/icon/PixelIcons.h"

#include <QPainter>
#include <array>
#include <string_view>

namespace icon {
namespace {

// The colour of each letter of the drawings below; the large icon's colours,
// with a few steps of shading each.
struct Ink {
    char letter;
    QRgb colour;
};
constexpr std::array<Ink, 24> kInks = {{
    // Wood: light and shaded bark, its darkest edge, the pale sawn wood and
    // the split face of a log.
    {'L', qRgb(168, 118, 66)},
    {'B', qRgb(118, 74, 36)},
    {'D', qRgb(62, 36, 16)},
    {'w', qRgb(226, 190, 136)},
    {'c', qRgb(205, 160, 104)},
    // The pot's iron from black to its highlight, its rim, and the bottom in
    // the firelight.
    {'K', qRgb(16, 16, 18)},
    {'k', qRgb(40, 40, 46)},
    {'g', qRgb(96, 98, 106)},
    {'r', qRgb(84, 84, 92)},
    {'q', qRgb(70, 30, 12)},
    {'f', qRgb(112, 48, 18)},
    // The stew, its shadow under the rim and a piece of potato.
    {'s', qRgb(206, 126, 50)},
    {'S', qRgb(156, 80, 30)},
    {'p', qRgb(240, 222, 160)},
    // Flames from their red tips to the pale heart.
    {'R', qRgb(222, 60, 14)},
    {'O', qRgb(255, 122, 22)},
    {'Y', qRgb(255, 196, 44)},
    {'y', qRgb(255, 244, 160)},
    // Steam, fainter higher up.
    {'a', qRgba(150, 152, 158, 210)},
    {'A', qRgba(150, 152, 158, 120)},
    // Grass.
    {'G', qRgb(38, 112, 30)},
    {'H', qRgb(76, 160, 48)},
    {'J', qRgb(128, 204, 72)},
    {'.', qRgba(0, 0, 0, 0)},
}};

constexpr const Ink* FindInk(char letter) {
    for (const Ink& ink : kInks)
        if (ink.letter == letter) return &ink;
    return nullptr;
}

// clang-format off
constexpr std::array<std::string_view, 16> k16 = {
    "B..B..A...A.B..B",
    ".BB....a.a...BB.",
    "wBBBBBBgKBBBBBBw",
    ".B....KKKK....B.",
    ".B...K....K...B.",
    ".B..KrrrrrrK..B.",
    ".B..rsspsspr..B.",
    ".B..kKKKKKKK..B.",
    ".B.kgKKKKKKKK.B.",
    ".B.kgKKKKKKKK.B.",
    ".B.RkKKKKKKKR.B.",
    ".B.ROqffffqOR.B.",
    ".B.OYORYYROYO.B.",
    "JBwOYyyyyyyYOwBJ",
    "HBwccccccccccwBH",
    "GGHBBBBBBBBBBHGG",
};

constexpr std::array<std::string_view, 22> k22 = {
    "......................",
    ".ww..ww..A..A..ww..ww.",
    ".LB..LB.A....A.LB..LB.",
    ".LB.LB...AgKA...LB.LB.",
    "wLLLBDLLLLgKLLLLBDLLLw",
    "cBBBLDBBBBgKBBBBLDBBBc",
    "..LBD...KKgKKK...BLB..",
    "..LB...K.a..a.K...LB..",
    "..LB..K.rrrrrr.K..LB..",
    "..LB..KrspsspsrK..LB..",
    "..LB..rrrrrrrrrr..LB..",
    "..LB..kKKKKKKKKK..LB..",
    "..LB.kgkKKKKKKKKK.LB..",
    "..LB.kgKKKKKKKKKK.LB..",
    "..LB.RkKKKKKKKKqR.LB..",
    "..LB.ROqffffffqOR.LB..",
    "..LB.ROYOROOROYOR.LB..",
    "..LB.OYYOYyyYOYYO.LB..",
    "..LBwBOYyyyyyyYOBwLB..",
    ".JLB.wccccccccccw.LBJ.",
    "JHLBJwBBBBBBBBBBwJLBHJ",
    "HGLGH.DDDDDDDDDD.HGBGH",
};

constexpr std::array<std::string_view, 32> k32 = {
    "................................",
    "..ww....ww......A.....ww....ww..",
    "..LB....LB...A..A...A.LB....LB..",
    "..LB....LB...A.A...A..LB....LB..",
    "...LB..LB...A..A...A...LB..LB...",
    "...LB..LB...A..gK...A..LB..LB...",
    ".wLLLLBDLLLLLLLgKLLLLLLLBDLLLLw.",
    ".cBBBBLDBBBBBBBgKBBBBBBBLDBBBBc.",
    "....LBD.....KKKgKKKK.....BLB....",
    "....LB....KK.a...a.aKK....LB....",
    "....LB...K...a..a..a..K...LB....",
    "....LB..K...a...a...a..K..LB....",
    "....LB..K.rrrrrrrrrrrr.K..LB....",
    "....LB..KrSSSSsSSSSsSSrK..LB....",
    "....LB...rssspssspspsr....LB....",
    "....LB...rrrrrrrrrrrrrr...LB....",
    "....LB..kkKKKKKKKKKKKKKK..LB....",
    "....LB.kkgkKKKKKKKKKKKKKK.LB....",
    "....LB.kgkKKKKKKKKKKKKKKK.LB....",
    "....LB.kgkKKKKKKKKKKKKKKK.LB....",
    "....LB.RkkKKKKKKKKKKKKKKR.LB....",
    "....LB.RRqKKKKKKKKKKKKqRR.LB....",
    "....LB..RR.qffffffffq.RR..LB....",
    "....LB..ROR.RO.RO.RO.ROR..LB....",
    "....LB..ROOROYROYORYOROR..LB....",
    "....LB...OYYyYYyyyyYyYO...LB....",
    "....LBwB.OYyyyyyyyyyyYO.BwLB....",
    ".J..LBccwBOYyyyyyyyyYOBwccLB..J.",
    ".HJ.LB..wccccccccccccccw..LB.JH.",
    "JHH.LHJHwBBBBBBBBBBBBBBwHJHB.HJ.",
    "HGHJLGHG.DDDDDDDDDDDDDD.GHGBJGHG",
    "GGGHGGGG................GGGGHGGG",
};
// clang-format on

// A drawing is square and every letter in it has a colour; checked as it
// compiles.
template <std::size_t N>
constexpr bool IsWellDrawn(const std::array<std::string_view, N>& rows) {
    for (std::string_view row : rows) {
        if (row.size() != N) return false;
        for (char letter : row)
            if (FindInk(letter) == nullptr) return false;
    }
    return true;
}
static_assert(IsWellDrawn(k16) && IsWellDrawn(k22) && IsWellDrawn(k32));

template <std::size_t N>
QImage Paint(const std::array<std::string_view, N>& rows, int margin) {
    const int size = static_cast<int>(N) + 2 * margin;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Every pixel is exactly its letter's colour, steam's alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t y = 0; y < N; ++y) {
        for (std::size_t x = 0; x < N; ++x) {
            const QRgb colour = FindInk(rows[y][x])->colour;
            if (qAlpha(colour) != 0)
                painter.fillRect(margin + static_cast<int>(x), margin + static_cast<int>(y), 1, 1,
                                 QColor::fromRgba(colour));
        }
    }
    painter.end();
    return image;
}

}  // namespace

QImage DrawPixelIcon(int size) {
    switch (size) {
        case 16:
            return Paint(k16, 0);
        case 22:
            return Paint(k22, 0);
        case 24:
            return Paint(k22, 1);
        default:
            return Paint(k32, 0);
    }
}

}  // namespace icon

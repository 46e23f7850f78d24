// libFuzzer over what the program makes of a system font's TrueType file: the
// tables read from its bytes, the bold test over their outlines, and the
// whole-pixel copies at sizes that take the face's device widths, its own
// units and finer ones. Every input must end, soon, without a fault.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "toolkit/graphics/CharacterMap.h"
#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/FontUnits.h"
#include "toolkit/graphics/StrokeWeight.h"
#include "toolkit/graphics/WholePixelTables.h"

namespace {

// The window's sizes (16 px, with device widths in a Microsoft Tahoma), one
// that no usual face divides, and one that needs finer units.
constexpr int kSizes[] = {16, 13, 48};
constexpr char32_t kCharacters[] = {U'A', U'Н', U'ё', U'\uFFFF', U'\U0001F600'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const toolkit::FontFile face = toolkit::ReadFontFile(bytes, toolkit::kCopiedTables);
    if (face.tables.empty()) return 0;
    const QByteArray hdmx = toolkit::FontTable(bytes, "hdmx");

    if (const QByteArray* cmap = face.Table("cmap")) {
        const toolkit::CharacterMap map(*cmap);
        std::uint32_t glyphs = 0;
        for (const char32_t c : kCharacters) glyphs += map.GlyphOf(c);
        (void)glyphs;
    }
    (void)toolkit::HasHeavierStrokes(face, face);
    for (const int ppem : kSizes) {
        toolkit::FontFile copy = face;
        if (toolkit::MakeWholePixelTables(copy, hdmx, ppem, ppem == 16)) {
            // The copy read back as the bold test reads it.
            const toolkit::FontFile again =
                toolkit::ReadFontFile(copy.ToData(), toolkit::kCopiedTables);
            (void)toolkit::InkArea(again);
        }
    }
    toolkit::FontFile scaled = face;
    (void)toolkit::ScaleFontUnits(scaled, 3);
    return 0;
}

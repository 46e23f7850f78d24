/*
 * Converts description values to colours, charsets, font settings and bounds. The two property
 * tables pair a property name with a function that checks the value and writes it into a TFont or
 * QRect; the font entries use AsColor and AsCharset for their values. A value outside the accepted
 * range or names ends in InvalidValue, which does not return.
 */
#include "toolkit/controls/StandardValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <variant>

#include "toolkit/description/PropertyValues.h"

namespace toolkit {

TColor AsColor(const DescriptionValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        // Accepts both the signed and the unsigned spelling of 32 bits: -1 and 4294967295 both
        // become 0xFFFFFFFF. Anything wider is refused rather than cut down by the cast.
        if (*number < INT32_MIN || *number > UINT32_MAX) InvalidValue();
        return static_cast<TColor>(static_cast<std::uint32_t>(*number));
    }
    if (const auto color = ColorFromIdentifier(AsIdentifier(value))) return *color;
    InvalidValue();
}

// Takes a number from 0 to 255 or one of the names in the table, matched exactly, including case.
int AsCharset(const DescriptionValue& value) {
    if (std::holds_alternative<std::int64_t>(value)) {
        const int charset = AsInt(value);
        if (charset < 0 || charset > 255) InvalidValue();
        return charset;
    }
    static constexpr std::pair<std::string_view, int> kCharsets[] = {
        {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},   {"SYMBOL_CHARSET", 2},
        {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129}, {"GB2312_CHARSET", 134},
        {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},     {"GREEK_CHARSET", 161},
        {"TURKISH_CHARSET", 162},     {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},
        {"BALTIC_CHARSET", 186},      {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
        {"EASTEUROPE_CHARSET", 238},  {"MAC_CHARSET", 77},      {"JOHAB_CHARSET", 130},
        {"VIETNAMESE_CHARSET", 163},
    };
    const std::string& name = AsIdentifier(value);
    for (const auto& [known, charset] : kCharsets) {
        if (known == name) return charset;
    }
    InvalidValue();
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Font.Height and Font.Size write the same field, so the one applied later wins.
const std::vector<FontProperty>& FontProperties() {
    static const std::vector<FontProperty> properties = {
        {"Font.Name",
         [](TFont& font, const DescriptionValue& value, int) { font.name = AsText(value); }},
        {"Font.Height",
         [](TFont& font, const DescriptionValue& value, int) { font.height = AsInt(value); }},
        {"Font.Size",
         [](TFont& font, const DescriptionValue& value, int pixelsPerInch) {
             // Points at the description's resolution, in doubles: both may be
             // a million, whose product no int holds. The height is held to
             // the range of any other size.
             const double pixels = std::round(double(AsInt(value)) * pixelsPerInch / 72.0);
             // Has to come before the cast, since converting a double that int cannot hold is
             // undefined.
             if (std::abs(pixels) > kIntLimit) InvalidValue();
             // A size is stored as a negative height: 8 points at 96 pixels per inch is 10.67,
             // rounded to 11 and stored as -11.
             font.height = -static_cast<int>(pixels);
         }},
        {"Font.Style",
         [](TFont& font, const DescriptionValue& value, int) {
             CheckSet(value, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
             const auto& style = AsSet(value);
             auto has = [&style](std::string_view member) {
                 return std::find(style.begin(), style.end(), member) != style.end();
             };
             // All four flags are assigned, so a style missing from the set is switched off and an
             // empty set clears them all.
             font.bold = has("fsBold");
             font.italic = has("fsItalic");
             font.underline = has("fsUnderline");
             font.strikeOut = has("fsStrikeOut");
         }},
        {"Font.Color", [](TFont& font, const DescriptionValue& value,
                          int) { font.color = ToQColor(AsColor(value)); }},
        {"Font.Charset",
         [](TFont& font, const DescriptionValue& value, int) { font.charset = AsCharset(value); }},
        {"Font.Pitch",
         [](TFont&, const DescriptionValue& value, int) {
             // The name is checked, but the font is left unchanged.
             AsEnum(value, {"fpDefault", "fpVariable", "fpFixed"});
         }},
    };
    return properties;
}

// Left and Top move the rectangle without changing its size, while Width and Height keep its top
// left corner, so the four can be applied in any order.
const std::vector<BoundsProperty>& BoundsProperties() {
    static const std::vector<BoundsProperty> properties = {
        {"Left",
         [](QRect& bounds, const DescriptionValue& value) { bounds.moveLeft(AsInt(value)); }},
        {"Top", [](QRect& bounds, const DescriptionValue& value) { bounds.moveTop(AsInt(value)); }},
        {"Width",
         [](QRect& bounds, const DescriptionValue& value) {
             // A negative width becomes 0 instead of being refused; Height does the same.
             bounds.setWidth(std::max(0, AsInt(value)));
         }},
        {"Height",
         [](QRect& bounds, const DescriptionValue& value) {
             bounds.setHeight(std::max(0, AsInt(value)));
         }},
    };
    return properties;
}

}  // namespace toolkit

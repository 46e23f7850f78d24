// Stored values that the controls and the form share: colours, character
// sets, the font's properties and the four edges. Each throws ReadFailure
// as the conversions of PropertyValues do.
#pragma once

#include <QRect>
#include <string_view>
#include <vector>

#include "toolkit/description/Description.h"
#include "toolkit/graphics/TColor.h"
#include "toolkit/graphics/TFont.h"

namespace toolkit {

TColor AsColor(const DescriptionValue& value);
int AsCharset(const DescriptionValue& value);

// A property of a font, as descriptions write it (Font.Name, Font.Height
// ...), read into a font; Font.Size is in points at `pixelsPerInch`.
struct FontProperty {
    std::string_view name;
    void (*read)(TFont& font, const DescriptionValue& value, int pixelsPerInch);
};
const std::vector<FontProperty>& FontProperties();

// Left, Top, Width or Height, read into a rectangle.
struct BoundsProperty {
    std::string_view name;
    void (*read)(QRect& bounds, const DescriptionValue& value);
};
const std::vector<BoundsProperty>& BoundsProperties();

}  // namespace toolkit

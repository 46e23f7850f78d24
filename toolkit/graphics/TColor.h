// Colours as window descriptions store them: 0x00BBGGRR, or a system colour
// (0x80000000 | index) that the current palette answers.
#pragma once

#include <QColor>
#include <cstdint>
#include <optional>
#include <string_view>

namespace toolkit {

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008);

// The colour named by an identifier such as clMoneyGreen; nullopt if unknown.
std::optional<TColor> ColorFromIdentifier(std::string_view name);
QColor ToQColor(TColor color);

}  // namespace toolkit

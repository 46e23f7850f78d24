/*
 * Turns colour identifiers into TColor values, and TColor values into QColor. The two steps are
 * independent: a name is looked up in a fixed table, and a system colour stays an index until
 * ToQColor asks the application's palette for it.
 */
#include "toolkit/graphics/TColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace toolkit {

namespace {

constexpr std::array<std::pair<std::string_view, TColor>, 25> kNamedColors{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", clRed},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clBtnFace", clBtnFace},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clBtnText", static_cast<TColor>(0x80000012)},
    {"clHighlight", static_cast<TColor>(0x8000000D)},
}};

// The Windows system colour indices that have a Qt palette role.
QColor SystemColor(int index) {
    // Fetched on each call, so a system colour follows a palette change at its next conversion.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 13:
            return palette.color(QPalette::Highlight);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        // Other indices, such as 0, get the window background rather than an error.
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace

std::optional<TColor> ColorFromIdentifier(std::string_view name) {
    // The match is exact and case-sensitive: "clred" finds nothing.
    for (const auto& [known, color] : kNamedColors) {
        if (known == name) return color;
    }
    return std::nullopt;
}

QColor ToQColor(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    if (bits & 0x80000000u) return SystemColor(static_cast<int>(bits & 0xFF));
    // Red is the lowest byte: clSkyBlue, 0xF0CAA6, gives red 0xA6, green 0xCA and blue 0xF0.
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

}  // namespace toolkit

#include "toolkit/controls/KeyCharacters.h"

#include <QKeyEvent>

#include "rtl/CharacterCodes.h"

namespace toolkit {

namespace {

constexpr char32_t kLineFeed = 10;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kDelete = 127;

bool Printable(char32_t c) { return c >= 0x20 && c != kDelete && !(c >= 0x80 && c < 0xA0); }

}  // namespace

std::u32string TypedCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const int key = event.key();
    // Alt with a key is a system key on Windows (menus), never a character;
    // Ctrl+Alt is AltGr there and types what the layout says.
    if (alt && !ctrl) return {};
    switch (key) {
        case Qt::Key_Backspace:
            return {ctrl ? kDelete : rtl::kBackspace};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {ctrl ? kLineFeed : kEnter};
        case Qt::Key_Escape:
            return {kEscape};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
        case Qt::Key_Insert:
            return {};
        default:
            break;
    }
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return {static_cast<char32_t>(key - Qt::Key_A + 1)};
        // Other layouts: the control character itself, when the system made one.
        const QString text = event.text();
        if (text.size() == 1 && text.at(0).unicode() >= 1 && text.at(0).unicode() <= 26) {
            return {static_cast<char32_t>(text.at(0).unicode())};
        }
        return {};
    }
    std::u32string typed;
    for (const char32_t c : event.text().toUcs4()) {
        if (!Printable(c)) return {};
        typed += c;
    }
    return typed;
}

}  // namespace toolkit

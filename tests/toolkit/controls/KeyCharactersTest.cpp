// Which keystrokes reach a field's OnKeyPress, and as which characters.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "toolkit/controls/KeyCharacters.h"

namespace {

// The typed characters cannot be read off the event's text alone, so each row gives both: Ctrl+Z
// has no text yet types 0x1A, while Delete carries 0x7F and types nothing. With Ctrl a letter
// gives its key code less 0x40, so V, 0x56, becomes 0x16, with Shift or without.
TEST(TypedCharacters, AsAWindowsFieldReceivesThem) {
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    const auto alt = Qt::AltModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // One UTF-32 element for each character; an empty string means that the key types nothing.
        std::u32string typed;
    } cases[] = {
        {Qt::Key_5, {}, "5", U"5"},
        {Qt::Key_A, {}, "a", U"a"},
        {Qt::Key_Comma, {}, ",", U","},
        {Qt::Key_Space, {}, " ", U" "},
        {0x0424, shift, QString::fromUtf8("Ф"), U"Ф"},
        {Qt::Key_5, Qt::KeypadModifier, "5", U"5"},
        {Qt::Key_Backspace, {}, "\b", U"\b"},
        {Qt::Key_Backspace, ctrl, "", U"\x7F"},
        {Qt::Key_Return, {}, "\r", U"\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", U"\r"},
        {Qt::Key_Return, ctrl, "", U"\n"},
        {Qt::Key_Escape, {}, "\x1B", U"\x1B"},
        {Qt::Key_A, ctrl, "\x01", U"\x01"},
        {Qt::Key_V, ctrl, "\x16", U"\x16"},
        {Qt::Key_Z, ctrl, "", U"\x1A"},
        {Qt::Key_V, ctrl | shift, "", U"\x16"},
        // AltGr arrives as Ctrl+Alt and types what the layout gives.
        {Qt::Key_At, ctrl | alt, "@", U"@"},
        // No character: these keep the field's own handling.
        {Qt::Key_Left, {}, "", U""},
        {Qt::Key_Home, shift, "", U""},
        {Qt::Key_Delete, {}, "\x7F", U""},
        {Qt::Key_Insert, shift, "", U""},
        {Qt::Key_Insert, ctrl, "", U""},
        {Qt::Key_Delete, shift, "", U""},
        {Qt::Key_Tab, {}, "\t", U""},
        {Qt::Key_Backtab, shift, "", U""},
        {Qt::Key_F2, {}, "", U""},
        {Qt::Key_A, alt, "a", U""},
        {Qt::Key_Control, ctrl, "", U""},
        {Qt::Key_1, ctrl, "1", U""},
    };
    for (const auto& c : cases) {
        // The event is built by hand and handed straight to the function, so neither a window nor
        // the machine's keyboard layout has a part in the result.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // std::hex stays in force on the stream, so the modifiers print in hexadecimal too.
        EXPECT_EQ(toolkit::TypedCharacters(event), c.typed)
            << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt();
    }
}

}  // namespace

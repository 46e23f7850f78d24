// Which keystrokes type characters, as a Windows edit field receives them.
#pragma once

#include <string>

class QKeyEvent;

namespace toolkit {

// The characters that the keystroke types: printable text; Backspace 8
// (Ctrl+Backspace 127); Enter 13 (Ctrl+Enter 10); Escape 27; Ctrl+A to Ctrl+Z
// 1 to 26. Empty for keys that type nothing: arrows, Home, End, Delete,
// Insert with any modifier, Tab, function keys, Alt combinations.
std::u32string TypedCharacters(const QKeyEvent& event);

}  // namespace toolkit

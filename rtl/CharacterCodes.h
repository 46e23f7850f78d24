// Codes of the control characters that typed keys arrive as, shared by the
// entry rule and the fields that apply it.
#pragma once

namespace rtl {

inline constexpr char32_t kBackspace = 8;

}  // namespace rtl

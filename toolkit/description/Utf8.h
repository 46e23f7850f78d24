// UTF-8 helpers for the text of window descriptions: texts are kept as UTF-8
// and must stay valid whatever bytes the description holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// A Unicode scalar value: at most U+10FFFF and not a surrogate.
bool IsScalarValue(char32_t code);

// Appends `code`, which must be a scalar value, in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when
// it is cut, overlong, a surrogate or beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace toolkit

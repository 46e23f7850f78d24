// The error display: a failure's message in a modal message box captioned
// with the application title.
#pragma once

#include <exception>
#include <string>
#include <string_view>

class QWidget;

namespace toolkit {

// The message with "." appended when it is not empty and its last character
// codes above "." (0x2E): letters, digits, "?" and ":" get one; ".", "!", ")",
// quotes, commas, hyphens and blanks do not.
std::string ErrorDisplayText(std::string_view message);

// Modal for the whole program; afterwards the window that was active gets the
// focus back where it was. Of a message over a thousand characters long, the
// box shows the first and the last 500 with an ellipsis between them.
void ShowErrorDisplay(const std::string& message, const std::string& caption);

// The failure in the error display under the application's title; EAbort
// is dropped silently. The application hands every guarded failure here.
// From another thread the box is shown by the GUI thread when it next
// takes events; without an application, or where the message cannot be
// handed over, it goes to standard error.
void ShowFailure(const std::exception& failure) noexcept;

}  // namespace toolkit

// Event types of the controls: handlers take the control that raised the event first.
#pragma once

#include <functional>

class QObject;

namespace toolkit {

using TNotifyEvent = std::function<void(QObject* sender)>;
// `key` is the typed character; a handler that sets it to 0 consumes the keystroke.
using TKeyPressEvent = std::function<void(QObject* sender, char32_t& key)>;

}  // namespace toolkit

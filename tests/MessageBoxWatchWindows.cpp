/*
 * Runs an action under a 5 ms timer that looks through the thread's windows for a visible system
 * dialog, records what it shows and presses OK. Each tick answers at most one box, and the results
 * gather in one record that is returned once the action ends.
 */
#include <windows.h>

#include <QTimer>
#include <vector>

#include "tests/MessageBoxWatch.h"
#include "tests/SystemWindowsWindows.h"

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
// The message text of the system's boxes.
constexpr int kMessageText = 0xFFFF;

QString WindowText(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return QString::fromWCharArray(text);
}

}  // namespace

Shown WhileRunning(const std::function<void()>& action) {
    Shown shown;
    // The box's own loop dispatches the timer's messages.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (const HWND box : ThreadWindows()) {
            if (!OfClass(box, kDialogClass) || !IsWindowVisible(box)) continue;
            ++shown.boxes;
            shown.caption = WindowText(box);
            wchar_t text[4096] = {};
            GetDlgItemTextW(box, kMessageText, text, static_cast<int>(std::size(text)));
            shown.text = QString::fromWCharArray(text);
            shown.buttons = 0;
            const HICON error = LoadIconW(nullptr, IDI_ERROR);
            for (const HWND child : Children(box)) {
                if (OfClass(child, L"Button") && IsWindowVisible(child)) ++shown.buttons;
                // Only the error icon is told apart, by comparing handles; another icon leaves the
                // field as it was.
                if (OfClass(child, L"Static") &&
                    reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == error) {
                    shown.icon = BoxIcon::Critical;
                }
            }
            // Modality is deduced: one other visible window that is still enabled disproves it.
            shown.applicationModal = true;
            for (const HWND other : ThreadWindows()) {
                if (other != box && IsWindowVisible(other) && IsWindowEnabled(other)) {
                    shown.applicationModal = false;
                }
            }
            // Posted, not sent, so this handler returns before the box acts on the command and
            // closes.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
    });
    answer.start();
    action();
    answer.stop();
    return shown;
}

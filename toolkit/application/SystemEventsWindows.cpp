#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <cwchar>

#include "rtl/FormatSettings.h"
#include "toolkit/application/SystemEvents.h"

namespace toolkit {

namespace {

// Qt hands every message of its windows to the filters first, also those
// that a message box's own loop dispatches.
class Filter : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG") return false;
        const MSG& msg = *static_cast<const MSG*>(message);
        switch (msg.message) {
            case WM_ENDSESSION:
                // The system ends the process once this returns; it ends now,
                // with the program's own exit code for the session's end.
                if (msg.wParam) ExitProcess(0);
                *result = 0;
                return true;
            case WM_SETTINGCHANGE:
                if (msg.lParam &&
                    std::wcscmp(reinterpret_cast<const wchar_t*>(msg.lParam), L"intl") == 0) {
                    rtl::ReadFormatSettings();
                }
                return false;
            default:
                return false;
        }
    }
};

}  // namespace

struct SystemEvents::Watch {
    Filter filter;
};

SystemEvents::SystemEvents(QObject* parent) : QObject(parent), watch_(std::make_unique<Watch>()) {
    QCoreApplication::instance()->installNativeEventFilter(&watch_->filter);
}

SystemEvents::~SystemEvents() {
    if (QCoreApplication* qt = QCoreApplication::instance()) {
        qt->removeNativeEventFilter(&watch_->filter);
    }
}

void SystemEvents::LoopStarting() {}

void SystemEvents::LoopEnded() {}

}  // namespace toolkit

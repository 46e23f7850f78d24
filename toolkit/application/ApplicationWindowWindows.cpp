#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "toolkit/application/ApplicationWindow.h"

namespace toolkit {

namespace {

constexpr wchar_t kClassName[] = L"TApplication";
// The window's corner, left of and above any screen that Windows can place:
// with no size it shows nothing anywhere, and Wine maps no X window for it.
constexpr int kOutOfSight = -32000;
// Posted to the window once it is active: hands the activation on to the
// window that was last active in the program.
constexpr UINT kActivateLastPopup = WM_APP;

HWND CreateApplicationWindow(const QString& title, WNDPROC procedure) {
    WNDCLASSW type{};
    type.lpfnWndProc = procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = kClassName;
    RegisterClassW(&type);  // fails harmlessly when a previous window registered it
    // Captioned, with a system menu and a minimise box, as the task bar's
    // button offers them; no sizing frame, which would give it a least size.
    return CreateWindowExW(0, kClassName, reinterpret_cast<const wchar_t*>(title.utf16()),
                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                           kOutOfSight, kOutOfSight, 0, 0, nullptr, nullptr, type.hInstance,
                           nullptr);
}

// The icon's drawing nearest to that size, as the system's icon.
HICON IconOfSize(const QIcon& icon, int size) {
    if (icon.isNull()) return nullptr;
    const QPixmap pixmap = icon.pixmap(icon.actualSize(QSize(size, size)), 1.0);
    return pixmap.isNull() ? nullptr : pixmap.toImage().toHICON();
}

bool IsTopLevelWithoutOwner(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // Tool windows (Qt's drop-down lists and tips) have no button anyway.
    return !(style & WS_CHILD) && !(extended & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW)) &&
           !GetWindow(window, GW_OWNER);
}

}  // namespace

struct ApplicationWindow::Native : QAbstractNativeEventFilter {
    HWND window = nullptr;
    HICON big = nullptr;
    HICON small = nullptr;
    QPointer<QWidget> main;

    HWND Main() const { return main ? reinterpret_cast<HWND>(main->internalWinId()) : nullptr; }

    // Qt's windows, whose messages Qt hands to the filters first: the sent
    // ones as the window receives them, the posted ones also as the event
    // loop takes them.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG") return false;
        const MSG& msg = *static_cast<const MSG*>(message);
        switch (msg.message) {
            case WM_SHOWWINDOW:
                // Qt gives a window that it shows the owner it knows of, none;
                // this one takes it over before it becomes visible, so that
                // the window gets no button of its own.
                if (msg.wParam && msg.lParam == 0 && msg.hwnd != window &&
                    IsTopLevelWithoutOwner(msg.hwnd)) {
                    SetWindowLongPtrW(msg.hwnd, GWLP_HWNDPARENT,
                                      reinterpret_cast<LONG_PTR>(window));
                    if (msg.hwnd == Main() && !IsWindowVisible(window)) {
                        ShowWindow(window, SW_SHOWNOACTIVATE);
                    }
                }
                return false;
            case WM_SYSCOMMAND:
                // The main window's minimise box, system menu and Win+Down
                // minimise the whole program to its button.
                if ((msg.wParam & 0xFFF0) == SC_MINIMIZE && msg.hwnd == Main()) {
                    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
                    // A posted command comes here before it is dispatched,
                    // without a result to give.
                    if (result) *result = 0;
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

    // The application window's own messages.
    bool Handle(UINT message, WPARAM wParam, LRESULT& result) {
        switch (message) {
            case WM_CLOSE:
                // Close on the button: the main window closes as by its close
                // button. Not while a message box holds the program.
                if (Main() && IsWindowEnabled(window)) PostMessageW(Main(), WM_CLOSE, 0, 0);
                result = 0;
                return true;
            case WM_ACTIVATE:
                // Active through its button: the window that was last active
                // in the program takes over, a message box or the main window,
                // with the focus where it was.
                if (LOWORD(wParam) != WA_INACTIVE) PostMessageW(window, kActivateLastPopup, 0, 0);
                return false;
            case kActivateLastPopup: {
                if (IsIconic(window) || GetActiveWindow() != window) return true;
                HWND popup = GetLastActivePopup(window);
                if (popup == window || !IsWindowVisible(popup) || !IsWindowEnabled(popup)) {
                    popup = Main();
                }
                if (popup && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
                    SetActiveWindow(popup);
                }
                result = 0;
                return true;
            }
            default:
                return false;
        }
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* native = reinterpret_cast<Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        LRESULT result = 0;
        if (native && native->Handle(message, wParam, result)) return result;
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

ApplicationWindow::ApplicationWindow(const QString& title, const QIcon& icon)
    : native_(std::make_unique<Native>()) {
    native_->window = CreateApplicationWindow(title, &Native::Procedure);
    if (!native_->window) return;
    SetWindowLongPtrW(native_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native_.get()));
    native_->big = IconOfSize(icon, GetSystemMetrics(SM_CXICON));
    native_->small = IconOfSize(icon, GetSystemMetrics(SM_CXSMICON));
    SendMessageW(native_->window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(native_->big));
    SendMessageW(native_->window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(native_->small));
    // What the button's menu offers: restore, minimise and close.
    const HMENU menu = GetSystemMenu(native_->window, FALSE);
    for (const UINT item : {SC_MAXIMIZE, SC_SIZE, SC_MOVE}) DeleteMenu(menu, item, MF_BYCOMMAND);
    QCoreApplication::instance()->installNativeEventFilter(native_.get());
}

ApplicationWindow::~ApplicationWindow() {
    if (QCoreApplication* qt = QCoreApplication::instance()) {
        qt->removeNativeEventFilter(native_.get());
    }
    if (native_->window) DestroyWindow(native_->window);
    if (native_->big) DestroyIcon(native_->big);
    if (native_->small) DestroyIcon(native_->small);
}

void ApplicationWindow::AdoptMainWindow(QWidget& window) { native_->main = &window; }

WId ApplicationWindow::Handle() const { return reinterpret_cast<WId>(native_->window); }

}  // namespace toolkit

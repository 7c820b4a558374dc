/*
 * Wraps one native top-level window around a C++ object that receives its messages. Create
 * registers the shared window class on first use, scales the logical position and size by the
 * monitor's DPI and passes this object to CreateWindowExW. WindowProcedure binds that pointer at
 * WM_NCCREATE and forwards later messages to the virtual HandleMessage, which keeps one embedded
 * child sized and focused, follows DPI changes and keeps the title bar in the user's light or dark
 * mode.
 */
#include "win32_window.h"

#include "engine/olvane_engine.h"

#include <dwmapi.h>

namespace {

constexpr const wchar_t kWindowClassName[] = L"TULVIO_HOST_WINDOW";
constexpr int kIconResource = 101;
// Older SDK headers lack the name; the value is the immersive dark-mode attribute.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr const wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Only the main thread creates or destroys windows, so plain values suffice.
int live_window_count = 0;

struct WindowClass {
    bool registered = false;
};

WindowClass& TheWindowClass() {
    static WindowClass window_class;
    return window_class;
}

// Looks EnableNonClientDpiScaling up at run time instead of linking to it, so the program still
// starts where User32 lacks it; WindowProcedure calls it during WM_NCCREATE.
void EnableNonClientScaling(HWND hwnd) {
    // Only Windows 10 1607 and later have it; elsewhere the frame simply does not scale.
    HMODULE user32 = ::LoadLibraryA("User32.dll");
    if (user32 == nullptr) return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    const auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) enable(hwnd);
    ::FreeLibrary(user32);
}

}  // namespace

Win32Window::Win32Window() { ++live_window_count; }

// Decrements before Destroy so that, for the last object, Destroy sees zero and unregisters the
// class; inside the destructor Destroy runs the base OnDestroying, not a subclass's.
Win32Window::~Win32Window() {
    --live_window_count;
    Destroy();
}

// Destroy first drops any earlier native window, so a second Create leaves only one; the class
// flag is reset only by Destroy.
bool Win32Window::Create(const wchar_t* title, const Point& origin, const Size& size) {
    Destroy();

    WindowClass& window_class = TheWindowClass();
    if (!window_class.registered) {
        WNDCLASSW description{};
        description.style = CS_HREDRAW | CS_VREDRAW;
        description.lpfnWndProc = WindowProcedure;
        description.hInstance = ::GetModuleHandleW(nullptr);
        description.hIcon = ::LoadIconW(description.hInstance, MAKEINTRESOURCEW(kIconResource));
        description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        description.lpszClassName = kWindowClassName;
        ::RegisterClassW(&description);
        window_class.registered = true;
    }

    // The monitor is chosen from the unscaled origin. At 144 DPI scale is 1.5, so 800 by 600
    // becomes 1200 by 900 pixels, and any fractional product is truncated.
    const POINT target{origin.x, origin.y};
    HMONITOR monitor = ::MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const UINT dpi = OlvaneGetDpiForMonitor(monitor);
    const double scale = dpi / 96.0;
    auto scaled = [scale](int value) { return static_cast<int>(value * scale); };

    // Passing this as the creation parameter lets WindowProcedure bind the object during
    // WM_NCCREATE, so window_handle_ is set before CreateWindowExW returns.
    HWND window =
        ::CreateWindowExW(0, kWindowClassName, title, WS_OVERLAPPEDWINDOW, scaled(origin.x),
                          scaled(origin.y), scaled(size.width), scaled(size.height), nullptr,
                          nullptr, ::GetModuleHandleW(nullptr), this);
    if (window == nullptr) return false;

    ApplyTitleBarTheme(window);
    // Create returns OnCreated's result; the native window is kept either way.
    return OnCreated();
}

bool Win32Window::Show() { return ::ShowWindow(window_handle_, SW_SHOWNORMAL) != FALSE; }

void Win32Window::Destroy() {
    OnDestroying();
    // Clearing the handle makes a second Destroy find nothing to destroy.
    if (window_handle_ != nullptr) {
        ::DestroyWindow(window_handle_);
        window_handle_ = nullptr;
    }
    // Zero only when no Win32Window object exists, which happens only in the last object's
    // destructor.
    if (live_window_count == 0) {
        ::UnregisterClassW(kWindowClassName, nullptr);
        TheWindowClass().registered = false;
    }
}

// The child is stored so WM_SIZE can keep it filling the client area and WM_ACTIVATE can return
// focus to it.
void Win32Window::EmbedChild(HWND content) {
    child_content_ = content;
    ::SetParent(content, window_handle_);
    const RECT frame = ClientArea();
    ::MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 TRUE);
    ::SetFocus(child_content_);
}

RECT Win32Window::ClientArea() {
    RECT frame{};
    ::GetClientRect(window_handle_, &frame);
    return frame;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND hwnd, UINT message, WPARAM wparam,
                                              LPARAM lparam) noexcept {
    // The handle is stored here because creation messages such as WM_SIZE already reach
    // HandleMessage, which uses it.
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* window = static_cast<Win32Window*>(creation->lpCreateParams);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
        EnableNonClientScaling(hwnd);
        window->window_handle_ = hwnd;
        return ::DefWindowProcW(hwnd, message, wparam, lparam);
    }
    // Messages such as WM_GETMINMAXINFO come before WM_NCCREATE, when no object is attached yet.
    auto* window = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window != nullptr) return window->HandleMessage(hwnd, message, wparam, lparam);
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
        // The handle is cleared first so Destroy does not call DestroyWindow on a window already
        // being destroyed; the quit message then ends the message loop when this window was marked
        // for it.
        case WM_DESTROY:
            window_handle_ = nullptr;
            Destroy();
            if (quit_when_closed_) ::PostQuitMessage(0);
            return 0;
        case WM_SIZE: {
            const RECT frame = ClientArea();
            if (child_content_ != nullptr) {
                ::MoveWindow(child_content_, frame.left, frame.top, frame.right - frame.left,
                             frame.bottom - frame.top, TRUE);
            }
            return 0;
        }
        case WM_ACTIVATE:
            if (child_content_ != nullptr) ::SetFocus(child_content_);
            return 0;
        // lparam points to the rectangle Windows suggests for the new DPI; adopting it rescales
        // the window as it moves between monitors.
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            ::SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            ApplyTitleBarTheme(hwnd);
            return 0;
    }
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

bool Win32Window::OnCreated() { return true; }

void Win32Window::OnDestroying() {}

// AppsUseLightTheme 0 means dark: 0 gives TRUE and 1 gives FALSE. WM_DWMCOLORIZATIONCOLORCHANGED
// reapplies it so the title bar follows a later change.
void Win32Window::ApplyTitleBarTheme(HWND hwnd) {
    DWORD light = 0;
    DWORD size = sizeof(light);
    const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme",
                                          RRF_RT_REG_DWORD, nullptr, &light, &size);
    // Without the setting the title bar keeps whatever the system gave it.
    if (status != ERROR_SUCCESS) return;
    const BOOL dark = light == 0 ? TRUE : FALSE;
    ::DwmSetWindowAttribute(hwnd, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

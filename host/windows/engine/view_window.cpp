#include "view_window.h"

#include <QWindow>

namespace {

constexpr wchar_t kClassName[] = L"OLVANE_ENGINE_VIEW";

HMODULE thisModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&kClassName), &module);
    return module;
}

}  // namespace

ViewWindow::ViewWindow(int width, int height) {
    static const bool registered = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = &ViewWindow::procedure;
        description.hInstance = thisModule();
        description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        description.lpszClassName = kClassName;
        return ::RegisterClassW(&description) != 0;
    }();
    if (!registered) return;
    _hwnd = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              width, height, HWND_MESSAGE, nullptr, thisModule(), nullptr);
    if (_hwnd == nullptr) return;
    ::SetWindowLongPtrW(_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    _container = QWindow::fromWinId(reinterpret_cast<WId>(_hwnd));
}

ViewWindow::~ViewWindow() {
    // Qt lets go of the foreign window before it is gone, so it never touches a dead handle.
    delete _container;
    if (_hwnd != nullptr && ::IsWindow(_hwnd)) {
        ::SetWindowLongPtrW(_hwnd, GWLP_USERDATA, 0);
        ::DestroyWindow(_hwnd);
    }
}

void ViewWindow::setContent(HWND content) {
    _content = content;
    fillWithContent();
}

void ViewWindow::fillWithContent() {
    if (_content == nullptr) return;
    RECT area;
    ::GetClientRect(_hwnd, &area);
    // Qt hears of the new size from the window itself and lays the scene out again.
    ::MoveWindow(_content, 0, 0, area.right - area.left, area.bottom - area.top, TRUE);
}

LRESULT CALLBACK ViewWindow::procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<ViewWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr) {
        switch (message) {
            case WM_SIZE:
                self->fillWithContent();
                return 0;
            case WM_SETFOCUS:
                if (self->_content != nullptr) ::SetFocus(self->_content);
                return 0;
            case WM_ERASEBKGND:
                // The view covers all of it; erasing would only flicker.
                return 1;
        }
    }
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

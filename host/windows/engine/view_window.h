#pragma once

#include <windows.h>

class QWindow;

// The native child window the host embeds. The Qt Quick view lives inside it as a child of a
// foreign window, so the host can re-parent, move and size it like any Win32 child while Qt keeps
// a parent it knows about. It is parked under the message-only window until the host embeds it.
class ViewWindow {
public:
    ViewWindow(int width, int height);
    ~ViewWindow();
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    HWND hwnd() const { return _hwnd; }
    // The Qt window that stands for this native window as the parent of the Qt Quick view.
    QWindow* container() const { return _container; }
    // The view's own native window, which follows this one's size and takes its focus.
    void setContent(HWND content);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    void fillWithContent();

    HWND _hwnd = nullptr;
    HWND _content = nullptr;
    QWindow* _container = nullptr;
};

#pragma once

#include <windows.h>

// A DPI-aware top-level window whose client area is filled by one child window. Sizes given to
// Create are logical (96 DPI) units; the window scales them for its monitor.
class Win32Window {
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window hidden; true when it exists and OnCreated succeeded.
    bool Create(const wchar_t* title, const Point& origin, const Size& size);
    // True when the window was visible before.
    bool Show();
    void Destroy();
    void EmbedChild(HWND content);
    void SetQuitWhenClosed(bool quit_when_closed) { quit_when_closed_ = quit_when_closed; }
    RECT ClientArea();

    static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wparam,
                                            LPARAM lparam) noexcept;
    // Follows the Windows app mode (light or dark) in the title bar.
    static void ApplyTitleBarTheme(HWND hwnd);

protected:
    virtual LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool OnCreated();
    virtual void OnDestroying();

private:
    bool quit_when_closed_ = false;
    HWND window_handle_ = nullptr;
    HWND child_content_ = nullptr;
};

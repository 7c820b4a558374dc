// Runs the Windows host under Wine: tulvio.exe end to end (placement per DPI, showing on the first
// frame, exit codes, arguments, title bar) and the window classes in this process (messages,
// re-creation, class lifetime, UTF-8 conversion). The stand-in engine and the recording dwmapi.dll
// write what the host asked of them to the log this program reads back.

#include "command_line.h"
#include "console.h"
#include "engine_project.h"
#include "engine_window.h"
#include "win32/checks.h"
#include "win32/process_window.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace wintest;

namespace {

constexpr wchar_t kHostClass[] = L"TULVIO_HOST_WINDOW";
constexpr wchar_t kReadyEvent[] = L"TulvioHostTestReady";
constexpr wchar_t kPersonalize[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// Only a guard against a host that never comes up or never ends; no check depends on timing.
constexpr DWORD kGuardMilliseconds = 120000;

// GetModuleFileNameW with a null module gives this program's own path, cut at MAX_PATH; everything
// before the last backslash is kept, so "C:\t\host_test.exe" yields "C:\t".
std::wstring executableFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path, length);
    return text.substr(0, text.find_last_of(L'\\'));
}

std::wstring logPath() { return executableFolder() + L"\\host_test.log"; }

// A missing log makes the first getline fail, so the result is simply empty. That is what a run
// looks like when nothing was recorded.
std::vector<std::string> readLog() {
    std::ifstream file(std::filesystem::path(logPath()), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Each run starts without a log, so the lines read afterwards belong to that run alone. A failed
// delete, as when no log exists yet, is ignored.
void clearLog() { DeleteFileW(logPath().c_str()); }

// Keeps only lines that begin with the key and a tab, and strips that prefix. For example,
// "dwm\t20\t1" with key "dwm" gives "20\t1". The required tab stops "dpi" from matching a line
// keyed "dpix". rfind with position 0 works here as a prefix test.
std::vector<std::string> linesStarting(const std::vector<std::string>& log,
                                       const std::string& key) {
    std::vector<std::string> found;
    for (const std::string& line : log) {
        if (line.rfind(key + "\t", 0) == 0) found.push_back(line.substr(key.size() + 1));
    }
    return found;
}

// Turns a list into one string so expectEqual can compare whole lists and print both on failure.
// {"a", "b"} becomes "[a | b]" and {} becomes "[]".
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " | ") + item;
    return "[" + text + "]";
}

// The result of RegSetKeyValueW is not checked; a write that fails shows up later only as a
// mismatch in the host's behaviour.
void setDword(HKEY root, const wchar_t* key, const wchar_t* name, DWORD value) {
    RegSetKeyValueW(root, key, name, REG_DWORD, &value, sizeof(value));
}

// -1: the value is removed.
void setLightTheme(int value) {
    // AppsUseLightTheme under the current user is the setting the host reads for its title bar. 1
    // and 0 are written as given.
    if (value < 0) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme");
    } else {
        setDword(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", static_cast<DWORD>(value));
    }
}

// Maps the theme setting to the one "dwm" log line the recorder should hold. Light theme 0 expects
// attribute 20 set to 1, light theme 1 expects it set to 0, and a removed setting expects no call
// at all.
std::vector<std::string> expectedDwm(int lightTheme) {
    if (lightTheme < 0) return {};
    return {lightTheme == 0 ? "20\t1" : "20\t0"};
}

// Only the program path is quoted, so a folder with spaces stays one token. The arguments are
// appended exactly as written: with program P and arguments a "b c", the result is "P" a "b c".
std::wstring quotedCommandLine(const std::wstring& program, const std::wstring& arguments) {
    return L"\"" + program + L"\" " + arguments;
}

// One start of tulvio.exe.
struct Launch {
    // Folder that tulvio.exe is started from. The working directory is always C:\, whatever this
    // holds.
    std::wstring folder;
    std::wstring arguments;  // as written on a command line
    // Each pair is set in this process just before the start, so the child inherits it, and is
    // removed right after.
    std::vector<std::pair<std::wstring, std::wstring>> environment;
    // Runs while the program is up (after its first frame), with its window.
    std::function<void(HWND)> whileRunning;
};

// Each field keeps its default when runHost never gets that far. For example, window stays null
// and the rectangles stay zero when the host never signalled the ready event.
struct Outcome {
    bool started = false;
    bool cameUp = false;
    HWND window = nullptr;
    RECT outer{};
    RECT client{};
    // Rectangle of the host's first child, in the host's client coordinates, so it can be compared
    // directly with client.
    RECT view{};
    bool visible = false;
    // Holds 99 when the guard had to terminate the host.
    DWORD exitCode = 0;
    bool ended = false;
    // Read only after the process has ended, so every line the host wrote is in it.
    std::vector<std::string> log;
};

// Steps, in order: clear the log, create the ready event, start the host with the extra
// environment, wait for ready or exit, measure the window, run the callback, post WM_CLOSE, wait
// for the end, and read the log. If starting fails, only started is filled in.
Outcome runHost(const Launch& launch) {
    Outcome outcome;
    clearLog();
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, kReadyEvent);
    // CreateProcessW below passes a null environment, so the child copies this process's block as
    // it is at that moment.
    for (const auto& [name, value] : launch.environment)
        SetEnvironmentVariableW(name.c_str(), value.c_str());

    std::wstring commandLine = quotedCommandLine(launch.folder + L"\\tulvio.exe", launch.arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Started from another folder: the engine project must still be found beside the program.
    outcome.started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                     nullptr, L"C:\\", &startup, &process) != FALSE;
    // The variables are removed whether or not the start worked, so they reach neither later
    // launches nor the in-process tests.
    for (const auto& [name, value] : launch.environment)
        SetEnvironmentVariableW(name.c_str(), nullptr);
    // Nothing was started, so only the event needs closing.
    if (!outcome.started) {
        CloseHandle(ready);
        return outcome;
    }
    // The ready event comes first: WaitForMultipleObjects reports the lowest signalled index, so
    // WAIT_OBJECT_0 means ready. An early exit gives WAIT_OBJECT_0 + 1, and the guard gives
    // WAIT_TIMEOUT; both leave cameUp false.
    HANDLE waits[] = {ready, process.hProcess};
    outcome.cameUp = WaitForMultipleObjects(2, waits, FALSE, kGuardMilliseconds) == WAIT_OBJECT_0;
    if (outcome.cameUp) {
        // Visibility::any is passed, and the no-frame case expects a window it can find while that
        // window is still hidden.
        outcome.window = windowOfProcess(process.dwProcessId, kHostClass, Visibility::any);
        if (outcome.window != nullptr) {
            // Both rectangles are in physical pixels because main made this process DPI aware.
            // This is what lets the expected outer frames in testHostRuns scale with the DPI.
            GetWindowRect(outcome.window, &outcome.outer);
            GetClientRect(outcome.window, &outcome.client);
            outcome.visible = IsWindowVisible(outcome.window) != FALSE;
            // The first child is taken as the engine view. Without one, view stays all zero.
            if (HWND view = GetWindow(outcome.window, GW_CHILD)) {
                GetWindowRect(view, &outcome.view);
                // The RECT is treated as its two corner points and moved from screen coordinates
                // into the host's client coordinates, whose origin is the client's top-left, so it
                // matches GetClientRect.
                MapWindowPoints(nullptr, outcome.window, reinterpret_cast<POINT*>(&outcome.view),
                                2);
            }
            // Runs before the close request, so anything it sends reaches a live window.
            if (launch.whileRunning) launch.whileRunning(outcome.window);
            // Posted rather than sent, so this program does not block on another process's close
            // handling; the wait below catches the end. When no window was found, nothing is
            // posted and the host must end by itself.
            PostMessageW(outcome.window, WM_CLOSE, 0, 0);
        }
    }
    outcome.ended = WaitForSingleObject(process.hProcess, kGuardMilliseconds) == WAIT_OBJECT_0;
    // 99 can be told apart from the 0 and 1 the tests expect.
    if (!outcome.ended) TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &outcome.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(ready);
    outcome.log = readLog();
    return outcome;
}

// Left, top, width and height: {10, 10, 1290, 730} becomes "10,10 1280x720". This checks position
// and size in one comparison.
std::string rectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

std::string toUtf8(const std::wstring& text) { return ToUtf8(text.c_str()); }

// Placement per DPI, shown on the first frame, title bar, arguments, closing with 0.
void testHostRuns() {
    // expected is a 1280x720 frame at 10,10, scaled by dpi/96 and rounded down. At 120 DPI that
    // gives 1600x900 at 12,12; at 168 DPI, 2240x1260 at 17,17.
    struct Case {
        DWORD dpi;
        RECT expected;  // left, top, right, bottom of the outer frame
        int lightTheme;
        std::wstring arguments;
        std::vector<std::string> expectedArguments;
    };
    // The first case checks quoting and non-ASCII text: "b c" stays one argument and the u-umlaut
    // arrives as two UTF-8 bytes. The last case passes a single empty quoted argument.
    const std::vector<Case> cases = {
        {96, {10, 10, 1290, 730}, -1, L"a \"b c\" \u00FC", {"a", "b c", "\xC3\xBC"}},
        {120, {12, 12, 1612, 912}, 0, L"", {}},
        // An unpaired surrogate keeps its place as an empty text.
        {144, {15, 15, 1935, 1095}, 1, L"x \xD800 z", {"x", "", "z"}},
        {168, {17, 17, 2257, 1277}, 0, L"\"\"", {""}},
    };
    // Each case sets LogPixels for the current user before the start, and one of three theme
    // states. The "dpi" line then shows which DPI the host asked the engine for.
    for (const Case& c : cases) {
        inCase("host at " + std::to_string(c.dpi) + " DPI");
        setDword(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", c.dpi);
        setLightTheme(c.lightTheme);
        const Outcome run = runHost({executableFolder(), c.arguments, {}, {}});
        expectTrue(run.cameUp, "the host reached its first frame");
        expectTrue(run.window != nullptr, "the host window exists");
        expectEqual(rectText(run.outer), rectText(c.expected), "outer frame");
        // Both sides are in client coordinates, so equal text means the view covers the client
        // area exactly.
        expectEqual(rectText(run.view), rectText(run.client),
                    "the engine view fills the client area");
        expectTrue(run.visible, "the window is visible after the first frame");
        expectEqual(joined(linesStarting(run.log, "dpi")), joined({std::to_string(c.dpi)}),
                    "DPI asked of the engine");
        expectEqual(joined(linesStarting(run.log, "frame")), joined({"0\t1"}),
                    "hidden until the frame, shown by it");
        // The client rectangle starts at 0,0, so right and bottom are its width and height.
        expectEqual(joined(linesStarting(run.log, "view")),
                    joined({"created\t" + std::to_string(run.client.right) + "\t" +
                            std::to_string(run.client.bottom)}),
                    "view made at the client size");
        expectEqual(
            joined(linesStarting(run.log, "plugin")),
            joined({"olvane_file_dialogs\tfile dialogs", "olvane_screen_info\tscreen information",
                    "olvane_window_manager\twindow management"}),
            "plug-ins registered in order, each with its own service");
        expectEqual(joined(linesStarting(run.log, "project")),
                    joined({toUtf8(executableFolder()) + "\\data\\app.so"}),
                    "app library resolved beside the executable");
        expectEqual(joined(linesStarting(run.log, "options")), joined({"0\t0"}), "engine options");
        expectEqual(joined(linesStarting(run.log, "entrypoint")), joined({""}), "entry point");
        expectEqual(joined(linesStarting(run.log, "argument")), joined(c.expectedArguments),
                    "arguments reach the engine as UTF-8");
        expectEqual(joined(linesStarting(run.log, "dwm")), joined(expectedDwm(c.lightTheme)),
                    "title-bar attribute");
        expectEqual(joined(linesStarting(run.log, "shutdown")), joined({"0"}),
                    "the engine is shut down before the quit message");
        expectTrue(run.ended, "the host ended after closing");
        // The literal is unsigned long so it has the same type as the DWORD exit code.
        expectEqual(run.exitCode, 0ul, "exit code after closing");
    }
    // Puts LogPixels back to 96 so later tests do not start at the last case's 168.
    setDword(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", 96);
}

// The app mode can change while the program runs; fonts too.
void testSettingsChangesWhileRunning() {
    inCase("changes while running");
    setLightTheme(1);
    // SendMessageW to another process's window waits until the host has handled the message. Each
    // registry change is therefore read before the next one is made.
    const Outcome run = runHost({executableFolder(), L"", {}, [](HWND window) {
                                     setLightTheme(0);
                                     SendMessageW(window, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
                                     setLightTheme(-1);
                                     SendMessageW(window, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
                                     SendMessageW(window, WM_FONTCHANGE, 0, 0);
                                 }});
    // The start with light theme 1 records 20 set to 0, the switch to 0 records 20 set to 1, and
    // the removed setting records nothing more.
    expectEqual(joined(linesStarting(run.log, "dwm")), joined({"20\t0", "20\t1"}),
                "the title bar follows each change; a removed setting leaves it");
    expectEqual(joined(linesStarting(run.log, "fonts")), joined({"reloaded"}), "fonts reloaded");
    expectEqual(run.exitCode, 0ul, "exit code after closing");
}

void testNoFrameNoWindow() {
    inCase("engine without a frame");
    const Outcome run =
        runHost({executableFolder(), L"", {{L"TULVIO_STANDIN_FRAMES", L"none"}}, {}});
    expectTrue(run.window != nullptr, "the host window exists");
    expectTrue(!run.visible, "the window stays hidden without a frame");
    expectEqual(joined(linesStarting(run.log, "frame")), joined({"none\t0"}), "no frame was drawn");
    expectEqual(run.exitCode, 0ul, "exit code after closing");
}

// Copies the executable, the engine, the plug-ins and the recording dwmapi.dll, but not the data
// folder. The copy therefore cannot find its app library. It stops with false at the first failed
// copy; an existing folder and existing files are reused or overwritten.
bool copyHostWithoutAppLibrary(const std::wstring& folder) {
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* file :
         {L"tulvio.exe", L"olvane_engine.dll", L"file_dialogs_plugin.dll",
          L"screen_info_plugin.dll", L"window_manager_plugin.dll", L"dwmapi.dll"}) {
        const std::wstring from = executableFolder() + L"\\" + file;
        const std::wstring to = folder + L"\\" + file;
        if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return false;
    }
    return true;
}

void testViewCreationFails() {
    const std::wstring bare = executableFolder() + L"\\without-app-library";
    // The copy is made once, before both cases. Each case checks copied, though only the second
    // starts from that folder.
    const bool copied = copyHostWithoutAppLibrary(bare);
    struct Case {
        std::string name;
        Launch launch;
    };
    const std::vector<Case> cases = {
        {"view creation switched off",
         {executableFolder(), L"", {{L"TULVIO_STANDIN_VIEW", L"fail"}}, {}}},
        {"app library missing", {bare, L"", {}, {}}},
    };
    for (const Case& c : cases) {
        inCase(c.name);
        expectTrue(copied, "host copied");
        const Outcome run = runHost(c.launch);
        // runHost posts no close when the host never came up, so ended here means the host quit on
        // its own within the guard.
        expectTrue(run.ended, "the host ended by itself");
        expectEqual(run.exitCode, 1ul, "exit code");
        expectTrue(!run.cameUp, "no frame");
        expectEqual(joined(linesStarting(run.log, "view")), joined({"failed"}),
                    "view creation failed");
        // joined of an empty list is "[]": no frame line at all, not even the one for a missing
        // frame.
        expectEqual(joined(linesStarting(run.log, "frame")), joined({}),
                    "nothing was ever drawn or shown");
    }
}

// --- In this process: the window classes themselves. ---

HWND ownHostWindow() {
    // Only top-level windows of this thread are visited. The callback stops at the first window
    // whose class matches; a name longer than the 64-character buffer is cut short and never
    // matches.
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            wchar_t name[64];
            GetClassNameW(hwnd, name, 64);
            if (std::wstring(name) != kHostClass) return TRUE;
            *reinterpret_cast<HWND*>(data) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Handles messages until the condition holds; the timer only bounds a hang.
void pumpUntil(const std::function<bool()>& condition) {
    // A thread timer with a null window posts WM_TIMER whose wParam is the id returned here. The
    // condition is checked before each wait; GetMessageW returning 0 on WM_QUIT, or -1 on error,
    // also ends the loop.
    const UINT_PTR guard = SetTimer(nullptr, 0, kGuardMilliseconds, nullptr);
    MSG message;
    while (!condition() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The guard's own message ends the pump and is not dispatched.
        if (message.message == WM_TIMER && message.wParam == guard) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, guard);
}

RECT clientOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

// Same coordinate change as in runHost: the first child's screen rectangle becomes the host's
// client coordinates.
RECT viewRectIn(HWND hwnd) {
    RECT r{};
    HWND view = GetWindow(hwnd, GW_CHILD);
    GetWindowRect(view, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Looks the class up under this executable's instance, where EngineWindow registers it when it
// runs in this process.
bool classRegistered() {
    WNDCLASSW info;
    return GetClassInfoW(GetModuleHandleW(nullptr), kHostClass, &info) != FALSE;
}

// Runs the host window class in this thread, with 96 DPI and no theme setting, so no "dwm" line is
// expected here.
void testWindowMessages() {
    inCase("window messages");
    clearLog();
    setDword(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", 96);
    setLightTheme(-1);
    EngineProject project(L"data");
    {
        EngineWindow window(project);
        expectTrue(window.Create(L"in process", {10, 10}, {640, 480}), "Create succeeds");
        HWND hwnd = ownHostWindow();
        expectTrue(hwnd != nullptr && !IsWindowVisible(hwnd), "created hidden");
        // The first frame arrives through the message loop, so messages are pumped until the
        // window has shown itself.
        pumpUntil([hwnd] { return IsWindowVisible(hwnd) != FALSE; });
        expectTrue(IsWindowVisible(hwnd), "shown by the first frame");

        // SetWindowPos sends the size messages synchronously, so the view can be checked right
        // after without pumping.
        SetWindowPos(hwnd, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
        expectEqual(rectText(viewRectIn(hwnd)), rectText(clientOf(hwnd)), "view follows resizing");
        // A minimised window's client area shrinks, and the view is expected to follow it there as
        // well.
        ShowWindow(hwnd, SW_MINIMIZE);
        expectEqual(rectText(viewRectIn(hwnd)), rectText(clientOf(hwnd)),
                    "view follows minimising");
        ShowWindow(hwnd, SW_RESTORE);
        const RECT restored = clientOf(hwnd);
        expectTrue(restored.right > 0 && restored.bottom > 0, "restored client area is not empty");
        expectEqual(rectText(viewRectIn(hwnd)), rectText(restored), "view follows restoring");

        // A 960x720 rectangle at 100,120, sent with a DPI of 144 without any real DPI change.
        RECT suggested{100, 120, 1060, 840};
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT outer{};
        GetWindowRect(hwnd, &outer);
        expectEqual(rectText(outer), rectText(suggested),
                    "WM_DPICHANGED takes the suggested rectangle");
        expectEqual(rectText(viewRectIn(hwnd)), rectText(clientOf(hwnd)),
                    "view follows the DPI change");

        // Focus is cleared first, so the check below shows that WM_ACTIVATE itself moved focus to
        // the view.
        SetFocus(nullptr);
        SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
        expectTrue(GetFocus() == GetWindow(hwnd, GW_CHILD), "activation focuses the engine view");

        // A second Create replaces the first native window and its engine.
        expectTrue(window.Create(L"again", {10, 10}, {640, 480}), "second Create succeeds");
        expectTrue(!IsWindow(hwnd), "the earlier native window is gone");
        HWND second = ownHostWindow();
        expectTrue(second != nullptr && second != hwnd, "a new native window exists");
        // The log is read while this process still runs; the single "0" comes from the engine the
        // second Create replaced.
        expectEqual(joined(linesStarting(readLog(), "shutdown")), joined({"0"}),
                    "the earlier engine was shut down");
        expectTrue(classRegistered(), "class registered while the object lives");

        window.SetQuitWhenClosed(true);
        // DestroyWindow runs the destroy handling at once. The quit message it posts is taken out
        // with PeekMessageW so it cannot end a later message loop.
        DestroyWindow(second);
        MSG quit;
        expectTrue(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit.wParam == 0,
                   "closing posts the quit message with 0");
        // Two shutdown lines: the replaced engine's and this window's, both already logged by the
        // time WM_QUIT was found.
        expectEqual(joined(linesStarting(readLog(), "shutdown")), joined({"0", "0"}),
                    "the engine went before the quit message");
        expectTrue(classRegistered(), "class stays while the object lives");
    }
    // Outside the scope the last EngineWindow is gone, and the class must be gone with it.
    expectTrue(!classRegistered(), "class unregistered with the last window object");
}

// A null pointer and an empty string both give "". Any unpaired surrogate, at the start, middle or
// end, empties the whole result, while a proper pair gives four UTF-8 bytes.
void testToUtf8() {
    struct Case {
        const wchar_t* text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {nullptr, ""},
        {L"", ""},
        {L"a", "a"},
        {L"b c", "b c"},
        {L"\u00FC", "\xC3\xBC"},
        {L"\u65E5\u672C", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {L"\xD800", ""},
        {L"x\xDC00y", ""},
        {L"ok\xD83D", ""},
    };
    inCase("ToUtf8");
    for (const Case& c : cases) {
        // The case number is the element's offset in the vector, so a failure names which entry
        // broke.
        expectEqual(ToUtf8(c.text), c.expected,
                    "ToUtf8 of case " + std::to_string(&c - cases.data()));
    }
}

// --- The executable's own make-up. ---

struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // The fields follow the 14-byte group-icon entry: id sits at offset 12. Padding makes the
    // struct itself larger, so entries are read with a stride of 14, not sizeof.
    WORD id;
};

void testResources() {
    const std::wstring exe = executableFolder() + L"\\tulvio.exe";
    // Loaded as a data file, the image's resources and headers can be read without running any of
    // its code.
    HMODULE image = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    inCase("resources");
    expectTrue(image != nullptr, "tulvio.exe loads as data");
    if (image == nullptr) return;

    // A data-file mapping is tagged in its low bits; the headers start at the aligned base.
    const auto* base =
        reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(image) & ~ULONG_PTR(3));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // e_lfanew gives the offset from the image base to the NT headers.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    expectEqual(nt->FileHeader.Machine, WORD(IMAGE_FILE_MACHINE_AMD64), "64-bit");
    expectEqual(nt->OptionalHeader.Subsystem, WORD(IMAGE_SUBSYSTEM_WINDOWS_GUI), "GUI subsystem");

    HRSRC group =
        FindResourceW(image, MAKEINTRESOURCEW(101), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
    expectTrue(group != nullptr, "icon group 101");
    if (group != nullptr) {
        const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(image, group)));
        // A group-icon resource starts with three WORDs (reserved, type, count), so the count sits
        // at byte 4 and the entries start at byte 6. Entry 2, for example, starts at 6 + 2 * 14 =
        // 34.
        const WORD count = *reinterpret_cast<const WORD*>(data + 4);
        std::vector<std::string> sizes;
        for (WORD i = 0; i < count; ++i) {
            IconDirectoryEntry entry;
            std::memcpy(&entry, data + 6 + i * 14, 14);
            // A width or height of 0 in an icon entry stands for 256.
            const int side = entry.width == 0 ? 256 : entry.width;
            sizes.push_back(std::to_string(side) + "x" +
                            std::to_string(entry.height == 0 ? 256 : entry.height) + "@" +
                            std::to_string(entry.bitCount));
        }
        expectEqual(joined(sizes),
                    joined({"16x16@32", "24x24@32", "32x32@32", "48x48@32", "64x64@32",
                            "128x128@32", "256x256@32"}),
                    "icon sizes");
    }

    HRSRC manifestResource =
        FindResourceW(image, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST));
    expectTrue(manifestResource != nullptr, "manifest");
    if (manifestResource != nullptr) {
        // The resource is not null-terminated, so its length comes from SizeofResource.
        const std::string manifest(
            static_cast<const char*>(LockResource(LoadResource(image, manifestResource))),
            SizeofResource(image, manifestResource));
        // The manifest is searched for fixed substrings rather than parsed, so attribute order and
        // layout do not matter.
        for (const char* part : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                                 "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
            expectTrue(manifest.find(part) != std::string::npos,
                       std::string("manifest holds ") + part);
        }
    }
    // The module is freed before the version queries, which read the file again by its path.
    FreeLibrary(image);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    std::vector<BYTE> version(size);
    expectTrue(size > 0 && GetFileVersionInfoW(exe.c_str(), 0, size, version.data()),
               "version block");
    // A zero size means there is no version block to query; the rest would only read an empty
    // buffer.
    if (size == 0) return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    expectTrue(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length),
               "fixed info");
    if (fixed != nullptr) {
        // The MS word holds the first two parts of the version in its high and low halves, the LS
        // word the last two. 0x00000001 and 0x00000001 therefore stand for 0.1 and .0.1.
        expectEqual(fixed->dwFileVersionMS, DWORD(0x00000001), "file version 0.1");
        expectEqual(fixed->dwFileVersionLS, DWORD(0x00000001), "file version .0.1");
        expectEqual(fixed->dwProductVersionMS, DWORD(0x00000001), "product version 0.1");
        expectEqual(fixed->dwProductVersionLS, DWORD(0x00000001), "product version .0.1");
        expectEqual(fixed->dwFileType, DWORD(VFT_APP), "application");
    }
    // The translation value is an array of language and code-page WORD pairs; length is in bytes,
    // so 4 means at least one pair.
    WORD* translation = nullptr;
    expectTrue(VerQueryValueW(version.data(), L"\\VarFileInfo\\Translation",
                              reinterpret_cast<void**>(&translation), &length) &&
                   length >= 4,
               "translation entry");
    if (translation != nullptr) {
        expectEqual(translation[0], WORD(0x409), "translation language");
        expectEqual(translation[1], WORD(1252), "translation code page");
    }
    const std::vector<std::pair<std::wstring, std::string>> strings = {
        {L"CompanyName", "Olvane"},          {L"FileDescription", "Tulvio"},
        {L"FileVersion", "0.1.0+1"},         {L"InternalName", "tulvio"},
        {L"OriginalFilename", "tulvio.exe"}, {L"ProductName", "Tulvio"},
        {L"ProductVersion", "0.1.0+1"},
    };
    for (const auto& [name, expected] : strings) {
        wchar_t* value = nullptr;
        // The block name is the hex form of the translation checked above: 0409 followed by 04e4,
        // which is 1252.
        const std::wstring path = L"\\StringFileInfo\\040904e4\\" + name;
        VerQueryValueW(version.data(), path.c_str(), reinterpret_cast<void**>(&value), &length);
        // A missing value is shown as "(missing)", so the failure message still names what was
        // absent.
        expectEqual(value ? ToUtf8(value) : std::string("(missing)"), expected, toUtf8(name));
    }
    wchar_t* legal = nullptr;
    VerQueryValueW(version.data(), L"\\StringFileInfo\\040904e4\\LegalCopyright",
                   reinterpret_cast<void**>(&legal), &length);
    expectTrue(legal != nullptr && ToUtf8(legal).find("Olvane") != std::string::npos,
               "the legal notice names the maker");
}

// --- Console streams. ---

std::string fileText(const std::wstring& path) {
    // A missing file reads as an empty string, which the cases expect when no text should land
    // there.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void testReopenStream() {
    const std::wstring folder = executableFolder();
    const std::wstring first = folder + L"\\stream-first.txt";
    const std::wstring second = folder + L"\\stream-second.txt";
    const std::string device = toUtf8(folder) + "\\stream-device.txt";
    // The folder does not exist, so opening this device always fails.
    const std::string missingDevice = toUtf8(folder) + "\\no such folder\\device.txt";
    struct Case {
        std::string name;
        std::string device;
        bool fallbackIsOther;
        bool expectedReopened;
        // Where the text written through the descriptor lands.
        std::string expectedDevice, expectedOther;
    };
    const std::vector<Case> cases = {
        {"device opens", device, true, true, "text", ""},
        {"device fails: the descriptor follows the other stream", missingDevice, true, false, "",
         "text"},
        // The stream itself is the fallback, as for standard output: it has no descriptor left,
        // and that must not stop the process.
        {"device fails and the fallback is gone too", missingDevice, false, false, "", ""},
    };
    for (const Case& c : cases) {
        inCase("ReopenStream: " + c.name);
        // Leftover files from an earlier case are removed, so each case's expected text can only
        // come from that case.
        DeleteFileW(first.c_str());
        DeleteFileW(second.c_str());
        DeleteFileA(device.c_str());
        std::FILE* stream = _wfopen(first.c_str(), L"w");
        std::FILE* other = _wfopen(second.c_str(), L"w");
        // The descriptor is taken before ReopenStream. Writing through it afterwards shows where
        // it points once the device could not be opened.
        const int descriptor = _fileno(stream);
        const bool reopened =
            ReopenStream(stream, descriptor, c.device.c_str(), c.fallbackIsOther ? other : stream);
        expectEqual(reopened, c.expectedReopened, "re-opened");
        // On success the text goes through the re-opened stream. Otherwise it goes straight to the
        // saved descriptor, four bytes of "text".
        if (reopened) {
            std::fputs("text", stream);
            std::fclose(stream);
        } else {
            _write(descriptor, "text", 4);
        }
        // Closing the other stream flushes it before its file is read.
        std::fclose(other);
        expectEqual(fileText(std::wstring(device.begin(), device.end())), c.expectedDevice,
                    "text on the device");
        expectEqual(fileText(second), c.expectedOther, "text in the other stream's file");
    }
}

// The newer function is looked up at run time and may be absent. If it is missing or refuses,
// SetProcessDPIAware is used instead.
void makeDpiAware() {
    // Window rectangles of other programs come in physical pixels only to a DPI-aware caller.
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (set == nullptr || !set(reinterpret_cast<HANDLE>(-4))) SetProcessDPIAware();
}

}  // namespace

// DPI awareness is set before any window is created or measured.
int main() {
    makeDpiAware();
    SetEnvironmentVariableW(L"TULVIO_STANDIN_LOG", logPath().c_str());
    SetEnvironmentVariableW(L"TULVIO_STANDIN_READY", kReadyEvent);
    // The in-process tests run before any host process is started. testWindowMessages sets
    // LogPixels itself, and testHostRuns puts it back to 96 for the runs after it.
    testToUtf8();
    testResources();
    testReopenStream();
    testWindowMessages();
    testHostRuns();
    testSettingsChangesWhileRunning();
    testNoFrameNoWindow();
    testViewCreationFails();
    // The process exit code comes from result(), after every test has run.
    return result();
}

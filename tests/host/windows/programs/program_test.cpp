// Runs the complete Windows program under Wine, as installed: tulvio.exe with the Qt Quick
// engine, its plug-ins and the app library. Reads back what the window shows through the
// engine's scene dump (OLVANE_ENGINE_DUMP), saves its pictures as screenshots, and converts two
// photos through the window with stand-ins for PowerShell and cmd in the system folder.
//   program_test.exe PROGRAM_FOLDER WORK_FOLDER SCREENSHOT_FOLDER
// WORK_FOLDER holds photos\a.heic, photos\nocodec.heic and small.jpg; this program's folder
// holds system_tool_standin.exe.

#include "win32/checks.h"
#include "win32/process_window.h"
#include "win32/utf8.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace wintest;
namespace fs = std::filesystem;

namespace {

// Only a guard against a program that never comes up or never ends; no check depends on timing.
constexpr auto kGuard = std::chrono::seconds(180);
// Window class that windowOfProcess looks for among the started process's windows to find its main
// window.
constexpr wchar_t kHostClass[] = L"TULVIO_HOST_WINDOW";
// Per-user key whose InstallerLanguage value each start case sets or removes.
constexpr wchar_t kInstallerKey[] = L"Software\\Olvane\\tulvio";
// Per-user Wine DLL overrides; a value named after an executable and set to "native" makes Wine
// run that file from disk instead of its built-in program.
constexpr wchar_t kWineOverrides[] = L"Software\\Wine\\DllOverrides";

// program, work and screenshots come from the three arguments in that order; tests is the folder
// of this executable, where system_tool_standin.exe lies.
struct Folders {
    fs::path program;
    fs::path work;
    fs::path screenshots;
    fs::path tests;
};

// A file that cannot be opened yields an empty string, because the iterators compare equal at
// once; callers treat that as "nothing written yet".
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on '\n' without keeping it and leaves '\r' in place; a final newline adds no empty line,
// so "a\nb\n" gives 2 lines while "a\n\nb" gives 3 with an empty middle one.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// A visible item of the window: its text and centre in the view's pixels.
struct Item {
    std::string text;
    POINT centre{};
};

// Each texts.txt line is the text, a tab, then "x,y". Splitting at the last tab lets the text
// itself hold tabs. Lines without a tab are skipped, and a centre that does not parse stays 0,0.
std::vector<Item> readItems(const fs::path& dump) {
    std::vector<Item> items;
    for (const std::string& line : lines(readFile(dump / "texts.txt"))) {
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string::npos) continue;
        Item item{line.substr(0, tab), {}};
        std::sscanf(line.c_str() + tab + 1, "%ld,%ld", &item.centre.x, &item.centre.y);
        items.push_back(item);
    }
    return items;
}

// rfind from position 0 can only match at the start, so this is a prefix test; the first match in
// dump order wins. The pointer refers into items and is valid only while that vector is unchanged.
const Item* findItem(const std::vector<Item>& items, const std::string& prefix) {
    for (const Item& item : items) {
        if (item.text.rfind(prefix, 0) == 0) return &item;
    }
    return nullptr;
}

// Polls every 200 ms until kGuard ends, then tests once more so that a condition met during the
// last sleep still counts; false means it never held.
bool waitUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + kGuard;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return condition();
}

// The result is not checked; RegSetKeyValueW creates the key when it is missing.
void setDword(HKEY root, const wchar_t* key, const wchar_t* name, DWORD value) {
    RegSetKeyValueW(root, key, name, REG_DWORD, &value, sizeof(value));
}

// The size counts the terminating null: "russian" has 7 characters, so 8 wide characters and 16
// bytes.
void setText(HKEY root, const wchar_t* key, const wchar_t* name, const std::wstring& value) {
    RegSetKeyValueW(root, key, name, REG_SZ, value.c_str(),
                    DWORD((value.size() + 1) * sizeof(wchar_t)));
}

// Width by height; a rect of 0,0 to 1100,760 gives "1100x760".
std::string sizeText(const RECT& r) {
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// One start of the installed program, with its own data folder and scene dump.
class Program {
public:
    // Each start dumps into its own work subfolder, so texts from an earlier case can never
    // satisfy a later wait.
    Program(const Folders& folders, const std::string& name,
            const std::vector<std::pair<std::wstring, std::wstring>>& environment)
        : _dump(folders.work / ("dump-" + name)) {
        fs::create_directories(_dump);
        std::vector<std::pair<std::wstring, std::wstring>> all = environment;
        all.emplace_back(L"OLVANE_ENGINE_DUMP", _dump.wstring());
        // The variables are set in this process because CreateProcessW gets a null environment and
        // the child inherits them; they are cleared right after so the next start does not inherit
        // them.
        for (const auto& [key, value] : all) SetEnvironmentVariableW(key.c_str(), value.c_str());
        // Quoted so that spaces in the program folder do not split the command line.
        std::wstring commandLine = L"\"" + (folders.program / "tulvio.exe").wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        // Started in the photos' folder, where a planted powershell.exe waits in vain.
        const std::wstring workingFolder = (folders.work / "photos").wstring();
        _started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  workingFolder.c_str(), &startup, &_process) != FALSE;
        for (const auto& [key, value] : all) SetEnvironmentVariableW(key.c_str(), nullptr);
        // Waits until the host window exists or the process has ended; if it ended first, window()
        // stays null and callers check for that.
        if (_started) {
            waitUntil([this] {
                _window = windowOfProcess(_process.dwProcessId, kHostClass);
                return _window != nullptr || WaitForSingleObject(_process.hProcess, 0) == 0;
            });
        }
    }

    ~Program() {
        if (!_started) return;
        // A program still running at scope end is ended with code 99, so a failed case cannot
        // carry on into the next one.
        if (WaitForSingleObject(_process.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(_process.hProcess, 99);
        }
        CloseHandle(_process.hProcess);
        CloseHandle(_process.hThread);
    }

    HWND window() const { return _window; }

    // The items once one starts with `prefix`; empty when it never appears.
    std::vector<Item> waitForItem(const std::string& prefix) const {
        // Re-read on every poll; the list from the last read is the one returned.
        std::vector<Item> items;
        waitUntil([&] {
            items = readItems(_dump);
            return findItem(items, prefix) != nullptr;
        });
        if (findItem(items, prefix) == nullptr) {
            fail("no \"" + prefix + "\" in the window; it shows: " + readFile(_dump / "texts.txt"));
            return {};
        }
        return items;
    }

    // Centres are in the engine view's pixels, so they are converted through the window's first
    // child, the view, into screen coordinates. The window is brought to the front so the
    // synthetic press and release reach it. A missing item makes this do nothing, since
    // waitForItem has already reported it.
    void click(const std::vector<Item>& items, const std::string& prefix) const {
        const Item* item = findItem(items, prefix);
        if (item == nullptr) return;
        POINT point = item->centre;
        ClientToScreen(GetWindow(_window, GW_CHILD), &point);
        SetForegroundWindow(_window);
        SetCursorPos(point.x, point.y);
        INPUT press[2]{};
        press[0].type = press[1].type = INPUT_MOUSE;
        press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, press, sizeof(INPUT));
    }

    DWORD processId() const { return _process.dwProcessId; }

    void screenshot(const fs::path& target) const {
        // FALSE lets the copy overwrite a screenshot left by an earlier run.
        const bool saved = CopyFileW((_dump / "view.png").c_str(), target.c_str(), FALSE) != FALSE;
        expectTrue(saved, "screenshot " + target.filename().string() + " saved");
    }

    // Closes the window as the user does; the exit code, or 99 when the program did not end.
    DWORD close() const {
        if (!_started) return 99;
        PostMessageW(_window, WM_CLOSE, 0, 0);
        // kGuard in milliseconds: 180 × 1000 = 180000.
        if (WaitForSingleObject(_process.hProcess, DWORD(kGuard.count() * 1000)) != WAIT_OBJECT_0) {
            return 99;
        }
        DWORD code = 99;
        GetExitCodeProcess(_process.hProcess, &code);
        return code;
    }

private:
    fs::path _dump;
    PROCESS_INFORMATION _process{};
    bool _started = false;
    HWND _window = nullptr;
};

// The window comes up with the home screen, in the language and scheme asked for, at the size
// the app asks for scaled by the monitor's DPI, and closing it ends the program with 0.
void testStarts(const Folders& folders) {
    struct Case {
        std::string name;
        DWORD dpi;
        std::string settings;  // empty: no settings file
        std::wstring installerLanguage;
        std::vector<std::string> texts;
        std::string size;
        std::string savedLocale;  // what settings.json holds afterwards; empty: not checked
    };
    // 144 DPI is 1.5 × 96, so the 1100x760 window of the 96 DPI cases becomes 1650x1140 in the
    // dark case.
    const std::vector<Case> cases = {
        {"light",
         96,
         R"({"themeMode": "light", "locale": "en"})",
         L"",
         {"iPhone photos \xE2\x86\x92 universal JPEGs", "JPEG quality", "Convert 0 files"},
         "1100x760",
         ""},
        {"dark",
         144,
         R"({"themeMode": "dark", "locale": "en"})",
         L"",
         {"iPhone photos \xE2\x86\x92 universal JPEGs", "JPEG quality"},
         "1650x1140",
         ""},
        // "Фото с iPhone → универсальные JPEG"
        {"russian",
         96,
         "",
         L"russian",
         {"\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE \xD1\x81 iPhone \xE2\x86\x92 "
          "\xD1\x83\xD0\xBD\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x80\xD1\x81\xD0\xB0\xD0\xBB"
          "\xD1\x8C\xD0\xBD\xD1\x8B\xD0\xB5 JPEG"},
         "1100x760",
         "\"locale\": \"ru\""},
    };
    for (const Case& c : cases) {
        inCase(c.name);
        // Written before the start so that the new process reads this DPI.
        setDword(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", c.dpi);
        if (c.installerLanguage.empty()) {
            // Removed rather than left so that an earlier case's language cannot carry over.
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kInstallerKey, L"InstallerLanguage");
        } else {
            setText(HKEY_CURRENT_USER, kInstallerKey, L"InstallerLanguage", c.installerLanguage);
        }
        const fs::path data = folders.work / ("data-" + c.name);
        fs::create_directories(data / "tulvio");
        // The russian case writes no settings file, so its language can come only from
        // InstallerLanguage; afterwards settings.json must hold locale ru.
        if (!c.settings.empty()) std::ofstream(data / "tulvio" / "settings.json") << c.settings;

        Program program(folders, c.name, {{L"OLVANE_DATA_DIR", data.wstring()}});
        expectTrue(program.window() != nullptr, "the window appears");
        // Skips the remaining checks; the Program destructor still ends the process.
        if (program.window() == nullptr) continue;
        std::vector<Item> items;
        // Waits for each text in turn, and each text that never appears is reported on its own.
        for (const std::string& text : c.texts) items = program.waitForItem(text);
        RECT outer;
        GetWindowRect(program.window(), &outer);
        expectEqual(sizeText(outer), c.size, "the app's window size at this DPI");
        RECT client;
        RECT view;
        GetClientRect(program.window(), &client);
        // The first child is the engine view, whose client size must match the host's client area.
        GetClientRect(GetWindow(program.window(), GW_CHILD), &view);
        expectEqual(sizeText(view), sizeText(client), "the engine view fills the client area");
        program.screenshot(folders.screenshots / ("windows-" + c.name + ".png"));
        // Closed before settings.json is read so that the file holds what the program saved on
        // exit.
        expectEqual(program.close(), DWORD(0), "exit code after closing the window");
        if (!c.savedLocale.empty()) {
            const std::string saved = readFile(data / "tulvio" / "settings.json");
            expectTrue(saved.find(c.savedLocale) != std::string::npos,
                       "settings.json holds " + c.savedLocale + ": " + saved);
        }
    }
    // Leaves the registry as later tests expect: no installer language and 96 DPI.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kInstallerKey, L"InstallerLanguage");
    setDword(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", 96);
}

fs::path systemFolder() {
    wchar_t folder[MAX_PATH];
    // The length excludes the terminating null; a failure returns 0 and so gives an empty path.
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return fs::path(std::wstring(folder, length));
}

fs::path windowsFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    return fs::path(std::wstring(folder, length));
}

// The stand-ins take the places of PowerShell and cmd in the prefix's system folder and of
// Explorer in its Windows folder for one test, and Wine is told to run them instead of its own
// programs of those names. Wine's desktop, an Explorer from the system folder, is running by
// then and stays untouched.
class SystemToolStandIns {
public:
    explicit SystemToolStandIns(const fs::path& standIn)
        : _powershell(systemFolder() / "WindowsPowerShell" / "v1.0" / "powershell.exe"),
          _cmd(systemFolder() / "cmd.exe"),
          _explorer(windowsFolder() / "explorer.exe") {
        // The v1.0 folder may be missing in the prefix, and copy_file needs it.
        fs::create_directories(_powershell.parent_path());
        for (const fs::path& tool : {_powershell, _cmd, _explorer}) {
            std::error_code ignored;
            // The rename fails quietly when the tool is absent; then only the copy is placed, and
            // restoring it later fails just as quietly.
            fs::rename(tool, tool.wstring() + L".saved", ignored);
            fs::copy_file(standIn, tool, fs::copy_options::overwrite_existing);
            setText(HKEY_CURRENT_USER, kWineOverrides, tool.filename().c_str(), L"native");
        }
    }
    ~SystemToolStandIns() {
        // Undoes the constructor: drops the override, deletes the copy and renames the saved
        // program back.
        for (const fs::path& tool : {_powershell, _cmd, _explorer}) {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kWineOverrides, tool.filename().c_str());
            std::error_code ignored;
            fs::remove(tool, ignored);
            fs::rename(tool.wstring() + L".saved", tool, ignored);
        }
    }

private:
    fs::path _powershell;
    fs::path _cmd;
    fs::path _explorer;
};

HWND waitForDialog(DWORD process) {
    HWND dialog = nullptr;
    // "#32770" is the standard Windows dialog class, which the file dialog uses; null comes back
    // when none appears within kGuard.
    waitUntil([&] { return (dialog = windowOfProcess(process, L"#32770")) != nullptr; });
    return dialog;
}

// Takes the first visible Edit child as the file name field; returning FALSE stops the enumeration
// there.
HWND firstEdit(HWND dialog) {
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND hwnd, LPARAM data) -> BOOL {
            wchar_t name[32];
            GetClassNameW(hwnd, name, 32);
            if (std::wstring(name) != L"Edit" || !IsWindowVisible(hwnd)) return TRUE;
            *reinterpret_cast<HWND*>(data) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Two photos through the window: added with the file dialog, converted by the stand-in
// PowerShell, one of them without the decoder; the missing-codec card's button runs cmd, and
// "Show in folder" runs Explorer with the converted photo selected.
void testConvertsThroughTheWindow(const Folders& folders) {
    inCase("conversion");
    const fs::path photos = folders.work / "photos";
    const fs::path standIn = folders.tests / "system_tool_standin.exe";
    // Planted in the program's working folder. Had the program run it, the log's first line would
    // start with the photos path, and the prefix check below would fail.
    fs::copy_file(standIn, photos / "powershell.exe", fs::copy_options::overwrite_existing);
    const fs::path log = folders.work / "tools.log";
    // The log starts empty so that only this run's tool starts are counted.
    fs::remove(log);
    // Declared before program and so destroyed after it: the tools are restored only once the
    // program has ended.
    SystemToolStandIns standIns(standIn);
    const fs::path data = folders.work / "data-conversion";
    fs::create_directories(data / "tulvio");
    std::ofstream(data / "tulvio" / "settings.json") << R"({"themeMode": "light", "locale": "en"})";

    Program program(folders, "conversion",
                    {{L"OLVANE_DATA_DIR", data.wstring()},
                     {L"TULVIO_SYSTEM_TOOL_LOG", log.wstring()},
                     {L"TULVIO_SYSTEM_TOOL_JPEG", (folders.work / "small.jpg").wstring()}});
    if (program.window() == nullptr) return fail("the window never appeared");
    program.click(program.waitForItem("#addFilesButton"), "#addFilesButton");

    HWND dialog = waitForDialog(program.processId());
    HWND name = dialog ? firstEdit(dialog) : nullptr;
    expectTrue(name != nullptr, "the file dialog with its name field opens");
    if (name == nullptr) return;
    // Two quoted paths in the name field choose both files at once.
    const std::wstring chosen = L"\"" + (photos / "a.heic").wstring() + L"\" \"" +
                                (photos / "nocodec.heic").wstring() + L"\"";
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()));
    // Posted rather than sent so this thread is not held while the dialog closes.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));

    // The label counts the chosen files, so its appearance confirms that both were added.
    program.click(program.waitForItem("Convert 2 files"), "Convert 2 files");
    program.waitForItem("Total saved: ");
    const std::vector<Item> results = program.waitForItem("Open Microsoft Store");
    program.screenshot(folders.screenshots / "windows-results.png");
    expectTrue(findItem(results, "HEIF codec is not installed") != nullptr,
               "the missing-codec card is shown");
    program.click(results, "Open Microsoft Store");
    // Each click waits for its log line before the next, so the log keeps the order of expected; a
    // timeout is caught by the count check.
    waitUntil([&] { return readFile(log).find("cmd.exe") != std::string::npos; });
    program.click(results, "Show in folder");
    waitUntil([&] { return readFile(log).find("explorer.exe") != std::string::npos; });
    expectEqual(program.close(), DWORD(0), "exit code after closing the window");

    expectTrue(fs::exists(photos / "a.jpg"), "the converted photo's JPEG is beside it");
    const std::string system = utf8(systemFolder().wstring());
    // Only prefixes: the PowerShell line goes on with the list file and more arguments. The cmd
    // line's empty argument after start shows as two tabs in a row.
    std::vector<std::string> expected = {
        system +
            "\\WindowsPowerShell\\v1.0\\powershell.exe\t-NoProfile\t-ExecutionPolicy\tBypass"
            "\t-File",
        system + "\\cmd.exe\t/c\tstart\t\tms-windows-store://pdp/?productid=9PMMSR1CGPWG",
        utf8(windowsFolder().wstring()) + "\\explorer.exe\t/select,\t" +
            utf8((photos / "a.jpg").wstring())};
    const std::vector<std::string> started = lines(readFile(log));
    // Equal counts also catch an extra start, such as the planted powershell.exe.
    expectEqual(started.size(), expected.size(), "programs started: " + readFile(log));
    for (std::size_t i = 0; i < started.size() && i < expected.size(); ++i) {
        expectTrue(started[i].rfind(expected[i], 0) == 0,
                   "started " + started[i] + ", expected " + expected[i]);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Exactly three arguments: the program, work and screenshot folders.
    if (argc != 4) {
        std::printf("usage: program_test.exe PROGRAM_FOLDER WORK_FOLDER SCREENSHOT_FOLDER\n");
        return 2;
    }
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    const Folders folders{argv[1], argv[2], argv[3],
                          fs::path(std::wstring(self, length)).parent_path()};
    fs::create_directories(folders.screenshots);
    // The start cases run first and leave no installer language and 96 DPI for the conversion.
    testStarts(folders);
    testConvertsThroughTheWindow(folders);
    return result();
}

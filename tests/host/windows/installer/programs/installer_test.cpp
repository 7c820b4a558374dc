// Runs the Windows installer under Wine the way a user does (through its pages, picking a
// language on the first) and a deployment script does (silently, with a language of its own,
// and with an unknown one), and checks what a user would find: the program's files in the
// user's programs folder, the Start-menu shortcut, the installed-apps entry, the language the
// program reads at its first start, and a program that starts and ends with 0. Then the
// uninstaller from the installed-apps entry takes all of that away and keeps the user's
// settings and whatever else the user put into the program folder. The zip, unpacked, holds
// the same program under "Tulvio", which starts from there as well.
//
//   installer_test SETUP_EXE PROGRAM_FOLDER VERSION UNPACKED_ZIP   (Windows paths)

#include "win32/checks.h"
#include "win32/process_window.h"
#include "win32/utf8.h"

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace wintest;
namespace fs = std::filesystem;

namespace {

// Only a guard against a process that never ends; no check depends on timing.
constexpr DWORD kGuardMilliseconds = 120000;
constexpr wchar_t kSettingsKey[] = L"Software\\Olvane\\tulvio";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tulvio";
constexpr char kSettings[] = "{\n  \"locale\": \"de\",\n  \"tulvio.quality\": 77\n}\n";

std::string narrow(const fs::path& path) { return utf8(path.wstring()); }

fs::path knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    fs::path result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = path;
    CoTaskMemFree(path);
    return result;
}

std::optional<std::wstring> registryText(const wchar_t* key, const wchar_t* name) {
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(buffer);
}

std::optional<DWORD> registryNumber(const wchar_t* key, const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool keyExists(const wchar_t* key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    RegCloseKey(handle);
    return true;
}

std::string shownText(const std::optional<std::wstring>& text) {
    return text ? narrow(*text) : "(none)";
}

// Runs a command line and waits until it and every process it started have ended: the
// uninstaller hands its work to a copy of itself in the temporary folder and returns at once.
// Gives the exit code of the first process, or -1 when it could not be run to its end.
long runToEnd(std::wstring commandLine) {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (job == nullptr || !CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                                          CREATE_SUSPENDED, nullptr, nullptr, &startup, &process)) {
        fail("could not start " + narrow(commandLine) + ", error " +
             std::to_string(GetLastError()));
        if (job != nullptr) CloseHandle(job);
        return -1;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    long code = -1;
    DWORD exitCode = 0;
    if (WaitForSingleObject(process.hProcess, kGuardMilliseconds) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &exitCode)) {
        code = static_cast<long>(exitCode);
    }
    const ULONGLONG deadline = GetTickCount64() + kGuardMilliseconds;
    for (;;) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                  sizeof accounting, nullptr);
        if (accounting.ActiveProcesses == 0) break;
        if (GetTickCount64() > deadline) {
            fail("processes of " + narrow(commandLine) + " did not end");
            code = -1;
            break;
        }
        Sleep(100);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(job);
    return code;
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    }
    return files;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

fs::path shortcutTarget(const fs::path& shortcut) {
    IShellLinkW* link = nullptr;
    fs::path target;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        return target;
    }
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t path[MAX_PATH] = L"";
        if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0))) {
            target = path;
        }
        file->Release();
    }
    link->Release();
    return target;
}

bool samePath(const fs::path& a, const fs::path& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Starts the program as the shortcut does, from another working folder, waits for its window
// and closes it like a user.
void checkProgramRuns(const fs::path& program) {
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const std::wstring workingFolder = fs::temp_directory_path().wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &process)) {
        fail("could not start " + narrow(program.wstring()));
        return;
    }
    HWND window = nullptr;
    const ULONGLONG deadline = GetTickCount64() + kGuardMilliseconds;
    while (window == nullptr && GetTickCount64() < deadline &&
           WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
        // The host's own window, not one of the windows Qt keeps for itself.
        window = windowOfProcess(process.dwProcessId, L"TULVIO_HOST_WINDOW");
    }
    expectTrue(window != nullptr, "the program shows its window");
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, kGuardMilliseconds) != WAIT_OBJECT_0) {
        fail("the program did not end");
        TerminateProcess(process.hProcess, 99);
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    expectEqual(exitCode, DWORD{0}, "exit code after closing the window");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

struct Layout {
    fs::path setup;
    fs::path program;  // the folder the installer and the zip were made from
    std::string version;
    fs::path unpackedZip;
    fs::path installed;
    fs::path shortcut;
    fs::path settings;
};

void checkHoldsProgram(const Layout& layout, const fs::path& folder) {
    for (const fs::path& file : filesUnder(layout.program)) {
        std::error_code error;
        expectEqual(fs::file_size(folder / file, error), fs::file_size(layout.program / file),
                    "size of " + narrow(folder / file));
    }
}

void checkInstalled(const Layout& layout, const std::string& languageCode) {
    checkHoldsProgram(layout, layout.installed);
    expectTrue(fs::exists(layout.installed / "uninstall.exe"), "the uninstaller is installed");
    expectTrue(samePath(shortcutTarget(layout.shortcut), layout.installed / "tulvio.exe"),
               "the Start-menu shortcut starts the installed tulvio.exe, it names " +
                   narrow(shortcutTarget(layout.shortcut)));

    expectEqual(shownText(registryText(kSettingsKey, L"InstallerLanguage")), languageCode,
                "InstallerLanguage");
    const std::string folder = narrow(layout.installed);
    const struct {
        const wchar_t* name;
        std::string expected;
    } texts[] = {
        {L"DisplayName", "Tulvio"},
        {L"DisplayVersion", layout.version},
        {L"Publisher", "Olvane"},
        {L"DisplayIcon", folder + "\\tulvio.exe,0"},
        {L"InstallLocation", folder},
        {L"UninstallString", "\"" + folder + "\\uninstall.exe\""},
        {L"QuietUninstallString", "\"" + folder + "\\uninstall.exe\" /S"},
    };
    for (const auto& text : texts) {
        expectEqual(shownText(registryText(kUninstallKey, text.name)), text.expected,
                    "installed-apps entry " + narrow(std::wstring(text.name)));
    }
    expectEqual(registryNumber(kUninstallKey, L"NoModify").value_or(0), DWORD{1}, "NoModify");
    expectEqual(registryNumber(kUninstallKey, L"NoRepair").value_or(0), DWORD{1}, "NoRepair");
    // In KiB, as the installed-apps list shows it: the program is at least its own executable.
    const auto programKiB = static_cast<DWORD>(fs::file_size(layout.program / "tulvio.exe") / 1024);
    expectTrue(registryNumber(kUninstallKey, L"EstimatedSize").value_or(0) >= programKiB,
               "EstimatedSize covers the program");
}

std::wstring setupCommand(const Layout& layout, const std::wstring& options) {
    return L"\"" + layout.setup.wstring() + L"\" " + options;
}

// The prefix is shared with other tests: start from a user who never had the program.
void removeEveryTrace(const Layout& layout) {
    std::error_code ignored;
    fs::remove_all(layout.installed, ignored);
    fs::remove(layout.shortcut, ignored);
    fs::remove(layout.settings, ignored);
    RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"InstallerLanguage");
}

void checkUnknownLanguageRefused(const Layout& layout) {
    inCase("unknown language");
    expectEqual(runToEnd(setupCommand(layout, L"/S /LANG=xx")), 2L, "exit code");
    expectTrue(!fs::exists(layout.installed), "nothing is installed");
    expectTrue(!keyExists(kUninstallKey), "no installed-apps entry");
    expectTrue(!registryText(kSettingsKey, L"InstallerLanguage"), "no InstallerLanguage");
}

// The installer as a user meets it: its first page offers the 16 languages; German is picked
// and every following page is confirmed (without starting the program at the end).
void checkLanguagePage(const Layout& layout) {
    inCase("installing through the pages in German");
    std::wstring commandLine = L"\"" + layout.setup.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        fail("could not start the installer");
        return;
    }
    HWND combo = nullptr;
    HWND page = nullptr;
    const ULONGLONG deadline = GetTickCount64() + kGuardMilliseconds;
    while (combo == nullptr && GetTickCount64() < deadline &&
           WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
        page = windowOfProcess(process.dwProcessId);
        if (page != nullptr) combo = FindWindowExW(page, nullptr, L"ComboBox", nullptr);
    }
    expectTrue(combo != nullptr, "the first page asks for the language");
    if (combo != nullptr) {
        expectEqual(SendMessageW(combo, CB_GETCOUNT, 0, 0), LRESULT{16}, "languages offered");
        const LRESULT german = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(L"Deutsch"));
        expectTrue(german != CB_ERR, "German is among them");
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(german), 0);
        SendMessageW(GetDlgItem(page, IDOK), BM_CLICK, 0, 0);
    }
    // Next, and at the end Finish, share the control id 1 on every page of the wizard.
    while (GetTickCount64() < deadline &&
           WaitForSingleObject(process.hProcess, 200) == WAIT_TIMEOUT) {
        page = windowOfProcess(process.dwProcessId);
        if (page == nullptr) continue;
        HWND finishRun = nullptr;
        EnumChildWindows(
            page,
            [](HWND child, LPARAM data) -> BOOL {
                const LONG style = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
                if (style == BS_AUTOCHECKBOX && IsWindowVisible(child)) {
                    *reinterpret_cast<HWND*>(data) = child;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&finishRun));
        if (finishRun != nullptr) SendMessageW(finishRun, BM_SETCHECK, BST_UNCHECKED, 0);
        HWND next = GetDlgItem(page, 1);
        if (next != nullptr && IsWindowEnabled(next)) SendMessageW(next, BM_CLICK, 0, 0);
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    expectEqual(exitCode, DWORD{0}, "the installer's exit code");
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        fail("the installer did not finish");
        TerminateProcess(process.hProcess, 99);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    expectEqual(shownText(registryText(kSettingsKey, L"InstallerLanguage")), std::string("de"),
                "InstallerLanguage");
    expectTrue(fs::exists(layout.installed / "tulvio.exe"), "the program is installed");

    const auto uninstall = registryText(kUninstallKey, L"QuietUninstallString");
    if (uninstall) runToEnd(*uninstall);
    expectTrue(!fs::exists(layout.installed / "tulvio.exe"), "the program is uninstalled");
}

void checkInstallAndUninstall(const Layout& layout) {
    writeFile(layout.settings, kSettings);

    inCase("silent install in Russian");
    expectEqual(runToEnd(setupCommand(layout, L"/S /LANG=ru")), 0L, "exit code");
    checkInstalled(layout, "ru");
    checkProgramRuns(shortcutTarget(layout.shortcut));

    // Installing again over the program, as an update does, in another language; the codes are
    // taken in any letter case.
    inCase("silent install again in Chinese");
    expectEqual(runToEnd(setupCommand(layout, L"/S /LANG=ZH")), 0L, "exit code");
    checkInstalled(layout, "zh");

    inCase("silent uninstall");
    const fs::path userFile = layout.installed / "notes.txt";
    writeFile(userFile, "mine");
    const auto uninstall = registryText(kUninstallKey, L"QuietUninstallString");
    expectTrue(uninstall.has_value(), "the installed-apps entry has a quiet uninstall command");
    if (uninstall) expectEqual(runToEnd(*uninstall), 0L, "exit code");
    for (const fs::path& file : filesUnder(layout.program)) {
        expectTrue(!fs::exists(layout.installed / file), narrow(file) + " is removed");
    }
    expectTrue(!fs::exists(layout.installed / "uninstall.exe"), "the uninstaller is removed");
    expectTrue(!fs::exists(layout.installed / "data"), "the data folder is removed");
    expectEqual(readFile(userFile), std::string("mine"), "the user's own file in the folder");
    expectTrue(!fs::exists(layout.shortcut), "the shortcut is removed");
    expectTrue(!keyExists(kUninstallKey), "the installed-apps entry is removed");
    expectTrue(!registryText(kSettingsKey, L"InstallerLanguage"), "InstallerLanguage is removed");
    expectEqual(readFile(layout.settings), std::string(kSettings), "the settings file is kept");

    removeEveryTrace(layout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        std::printf("usage: installer_test SETUP_EXE PROGRAM_FOLDER VERSION UNPACKED_ZIP\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Layout layout;
    layout.setup = argv[1];
    layout.program = argv[2];
    layout.version = narrow(std::wstring(argv[3]));
    layout.unpackedZip = argv[4];
    layout.installed = knownFolder(FOLDERID_LocalAppData) / "Programs" / "Tulvio";
    layout.shortcut = knownFolder(FOLDERID_Programs) / "Tulvio.lnk";
    layout.settings = knownFolder(FOLDERID_RoamingAppData) / "Olvane" / "tulvio" / "settings.json";

    inCase("zip");
    const fs::path unpacked = layout.unpackedZip / "Tulvio";
    checkHoldsProgram(layout, unpacked);
    expectEqual(filesUnder(unpacked).size(), filesUnder(layout.program).size(),
                "number of files in the zip");
    checkProgramRuns(unpacked / "tulvio.exe");

    removeEveryTrace(layout);
    checkUnknownLanguageRefused(layout);
    checkLanguagePage(layout);
    checkInstallAndUninstall(layout);
    CoUninitialize();
    return result();
}

// The app library's Windows-only functions against the real (Wine) system: the installer
// language in the registry, the shell's refusal of a URL, and starting "powershell" and "cmd"
// with arguments that must arrive exactly as given.

#include "platform/installer_language.h"
#include "platform/process_run.h"
#include "platform/shell_open.h"
#include "platform/windows_command_line.h"
#include "win32/checks.h"

#include <windows.h>

#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace wintest;
using olvane::runToExit;
using olvane::windowsCommandLine;

namespace {

// The tests expect readInstallerLanguage(u"tulvio") to find the InstallerLanguage value under this
// key, looking in the per-user hive and then in the per-machine hive.
constexpr wchar_t kProductKey[] = L"Software\\Olvane\\tulvio";

// The UTF-16 text is copied into a wstring, which is also UTF-16 on Windows, and then converted in
// two passes: one to get the size, one to fill. The length is passed explicitly, so no terminating
// NUL is counted. Empty input returns before any API call.
std::string utf8(const std::u16string& text) {
    const std::wstring wide(text.begin(), text.end());
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string result(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), result.data(),
                        length, nullptr, nullptr);
    return result;
}

// Keeps "no value" apart from an empty value, so the two cannot compare equal by accident.
// Example: nullopt gives none, while u"" gives a pair of quotes with nothing between them.
std::string shownOptional(const std::optional<std::u16string>& value) {
    return value ? "\"" + utf8(*value) + "\"" : "none";
}

// One registry value as the installer (or someone else) may have left it.
struct Value {
    // A missing kind only deletes the value. A number kind always writes the DWORD 7 and ignores
    // content.
    enum Kind { missing, text, number } kind = missing;
    std::wstring content;
};

// The old value is deleted first, so nothing from an earlier case can leak into the next one. A
// text value's size counts its terminating NUL: "de" takes (2 + 1) * 2 = 6 bytes.
void put(HKEY root, const Value& value) {
    RegDeleteKeyValueW(root, kProductKey, L"InstallerLanguage");
    if (value.kind == Value::text) {
        RegSetKeyValueW(root, kProductKey, L"InstallerLanguage", REG_SZ, value.content.c_str(),
                        static_cast<DWORD>((value.content.size() + 1) * sizeof(wchar_t)));
    } else if (value.kind == Value::number) {
        const DWORD number = 7;
        RegSetKeyValueW(root, kProductKey, L"InstallerLanguage", REG_DWORD, &number,
                        sizeof(number));
    }
}

void testInstallerLanguage() {
    const Value none;
    auto text = [](std::wstring content) { return Value{Value::text, std::move(content)}; };
    const Value number{Value::number, {}};
    const std::wstring longest(63, L'x');
    struct Case {
        std::string name;
        Value perUser;
        Value perMachine;
        std::optional<std::u16string> expected;
    };
    // The expected results encode the search rules. An empty per-user string counts as an answer
    // and stops the search. A per-user number, or a per-user string of 64 or more characters,
    // falls through to the per-machine value. Per-machine values that are unusable give none. 63
    // characters is the longest text accepted.
    const std::vector<Case> cases = {
        {"nothing recorded", none, none, std::nullopt},
        {"per-user wins", text(L"de"), text(L"fr"), u"de"},
        {"per-machine when the user has none", none, text(L"fr"), u"fr"},
        {"an empty per-user value stops the search", text(L""), text(L"fr"), u""},
        {"white space is trimmed", text(L" \tpt-BR  "), none, u"pt-BR"},
        {"63 characters fit", text(longest), none, std::u16string(63, u'x')},
        {"64 characters do not fit", text(longest + L"x"), none, std::nullopt},
        {"a per-user value too long falls through", text(longest + L"x"), text(L"ja"), u"ja"},
        {"a number is no language", number, none, std::nullopt},
        {"a per-user number falls through", number, text(L"ko"), u"ko"},
        {"a per-machine number is none", none, number, std::nullopt},
        {"non-ASCII text", text(L"\u010De\u0161tina"), none, u"\u010De\u0161tina"},
    };
    for (const Case& c : cases) {
        inCase("installer language: " + c.name);
        // Both hives are written before each read, so every case sets the full state by itself
        // rather than relying on the previous case.
        put(HKEY_CURRENT_USER, c.perUser);
        put(HKEY_LOCAL_MACHINE, c.perMachine);
        expectEqual(shownOptional(olvane::readInstallerLanguage(u"tulvio")),
                    shownOptional(c.expected), "readInstallerLanguage");
    }
    // Removing the whole key tree checks the case where the key itself is absent, not only its
    // value. It also leaves neither hive holding the test's key afterwards.
    inCase("installer language: no key at all");
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kProductKey);
    expectEqual(shownOptional(olvane::readInstallerLanguage(u"tulvio")), std::string("none"),
                "readInstallerLanguage");
}

void testShellRefusal() {
    inCase("shell open");
    const std::u16string url = u"tulvio-unregistered-scheme://page?x=1";
    const std::optional<std::u16string> failure = olvane::shellOpen(url);
    expectTrue(failure.has_value(), "an unregistered scheme is refused");
    if (!failure) return;
    const std::u16string prefix = u"ShellExecuteW failed for \"" + url + u"\" (code ";
    // rfind with position 0 is a starts-with test. The message must also end with the closing
    // parenthesis.
    const bool shaped = failure->rfind(prefix, 0) == 0 && failure->back() == u')';
    expectTrue(shaped, "message shape: " + utf8(*failure));
    if (!shaped) return;
    // The text between the prefix and the final ')' is the code. Example: "(code 31)" yields "31".
    const std::u16string code = failure->substr(prefix.size(), failure->size() - prefix.size() - 1);
    const bool digits =
        !code.empty() && code.find_first_not_of(u"0123456789") == std::u16string::npos;
    // Checking for digits first means stoi only ever sees digit strings. ShellExecuteW reports
    // failure with a value of 32 or less, hence the bound.
    expectTrue(digits && std::stoi(utf8(code)) <= 32,
               "the code is the shell's result: " + utf8(code));
}

// Splits the whole line, keeping element 0, the program. The fixture recorder skips element 0 and
// records its own path instead. A nullptr result gives an empty vector, which can never equal the
// expected list.
std::vector<std::u16string> splitBySystem(const std::u16string& line) {
    const std::wstring wide(line.begin(), line.end());
    int count = 0;
    wchar_t** parts = CommandLineToArgvW(wide.c_str(), &count);
    std::vector<std::u16string> result;
    if (parts == nullptr) return result;
    for (int i = 0; i < count; ++i) result.emplace_back(parts[i], parts[i] + wcslen(parts[i]));
    LocalFree(parts);
    return result;
}

// The angle brackets make empty items and item boundaries visible. Example: {"a b", ""} becomes <a
// b><>.
std::string joined(const std::vector<std::u16string>& items) {
    std::string text;
    for (const std::u16string& item : items) text += "<" + utf8(item) + ">";
    return text;
}

// Arguments that a careless quoting would split, merge or alter.
const std::vector<std::vector<std::u16string>> kHardArguments = {
    {u"plain", u"two words", u""},
    {u"say \"hi\"", u"\"", u"\"\""},
    {u"C:\\dir with space\\", u"C:\\trailing\\\\", u"\\\\server\\share"},
    {u"back\\\"quote", u"back\\\\\"quote", u"a\\\\b"},
    {u"tab\there", u"new\nline", u"\u00FC\u4E2D\u6587 \U0001F600"},
};

void testCommandLine() {
    struct Exact {
        std::vector<std::u16string> arguments;
        std::u16string line;
    };
    // These lines pin down the quoting. Plain arguments stay bare. Blanks or an empty argument are
    // wrapped in quotes. An inner quote gets a backslash. Backslashes are doubled only when a
    // quote follows them, as in "a b\\" or a\\\"b.
    const std::vector<Exact> exact = {
        {{u"a"}, u"p a"},
        {{u"b c"}, u"p \"b c\""},
        {{u""}, u"p \"\""},
        {{u"a\"b"}, u"p \"a\\\"b\""},
        {{u"a\\b"}, u"p a\\b"},
        {{u"a b\\"}, u"p \"a b\\\\\""},
        {{u"a\\\"b c"}, u"p \"a\\\\\\\"b c\""},
    };
    for (const Exact& c : exact) {
        inCase("command line " + joined(c.arguments));
        expectEqual(utf8(windowsCommandLine(u"p", c.arguments)), utf8(c.line), "quoted line");
    }
    // The program path contains a blank, so the round trip must also bring it back as element 0
    // unchanged.
    for (const auto& arguments : kHardArguments) {
        inCase("command line round trip " + joined(arguments));
        const std::u16string program = u"C:\\Program Files\\Tulvio\\tool.exe";
        std::vector<std::u16string> expected = {program};
        expected.insert(expected.end(), arguments.begin(), arguments.end());
        expectEqual(joined(splitBySystem(windowsCommandLine(program, arguments))), joined(expected),
                    "split by CommandLineToArgvW");
    }
}

// The folder of this test executable, cut at the last backslash. The test expects "powershell" and
// "cmd" to start the fixtures with those names placed here.
std::wstring executableFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path, length);
    return text.substr(0, text.find_last_of(L'\\'));
}

struct Recorded {
    std::u16string program;
    std::vector<std::u16string> arguments;
};

std::u16string fromUtf8(const std::string& text) {
    if (text.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return std::u16string(wide.begin(), wide.end());
}

// Each recorded item ends with a NUL, so splitting on NUL yields exactly the items. Adjacent NULs
// give an empty item, which keeps empty arguments. The first item is the program path. An empty or
// unreadable file gives nullopt.
std::optional<Recorded> readRecord(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = content.find('\0', start)) != std::string::npos; start = end + 1) {
        parts.push_back(fromUtf8(content.substr(start, end - start)));
    }
    if (parts.empty()) return std::nullopt;
    return Recorded{parts.front(), {parts.begin() + 1, parts.end()}};
}

// The record is deleted first, so a record left by an earlier case cannot pass. The fixture reads
// the record path from its environment, so this relies on the child inheriting this process's
// environment. Exit code 7 is the fixture's own. value_or(0) makes a failed start fail this check
// as well.
void expectStarted(const std::u16string& program, const std::vector<std::u16string>& arguments) {
    const std::wstring record =
        executableFolder() + L"\\" + std::wstring(program.begin(), program.end()) + L".record";
    DeleteFileW(record.c_str());
    SetEnvironmentVariableW(L"TULVIO_FIXTURE_RECORD", record.c_str());
    const olvane::ProcessExit exit = runToExit(program, arguments);
    expectTrue(exit.exitCode.has_value(), "started: " + utf8(exit.failure));
    expectEqual(exit.exitCode.value_or(0), 7ul, "exit code of the program");
    const std::optional<Recorded> recorded = readRecord(record);
    expectTrue(recorded.has_value(), "the fixture recorded its arguments");
    if (!recorded) return;
    const std::wstring fixture =
        executableFolder() + L"\\" + std::wstring(program.begin(), program.end()) + L".exe";
    expectEqual(utf8(recorded->program), utf8(std::u16string(fixture.begin(), fixture.end())),
                "the fixture beside this program ran");
    expectEqual(joined(recorded->arguments), joined(arguments), "arguments as received");
}

// Script and list paths with non-ASCII folder names, blanks and quotes must reach the program
// exactly as given, together with the hard arguments.
void testPowershellStart() {
    const std::vector<std::pair<std::u16string, std::u16string>> paths = {
        {u"C:\\Users\\J\u00F6rg M\u00FCller\\AppData\\Local\\Temp\\tulvio_a1B2c3\\convert.ps1",
         u"C:\\Users\\J\u00F6rg M\u00FCller\\AppData\\Local\\Temp\\tulvio_a1B2c3\\list.txt"},
        {u"C:\\\u0424\u043E\u0442\u043E \u5199\u771F\\tulvio_x\\convert.ps1",
         u"D:\\plain\\list.txt"},
        // Not valid Windows paths, but nothing in the start may depend on that.
        {u"C:\\odd \"quoted\" dir\\convert.ps1", u"C:\\ends with\\\\"},
    };
    for (const auto& [script, list] : paths) {
        inCase("powershell with " + utf8(script));
        expectStarted(u"powershell", {u"-NoProfile", u"-ExecutionPolicy", u"Bypass", u"-File",
                                      script, list, u"85"});
    }
    for (const auto& arguments : kHardArguments) {
        inCase("powershell with " + joined(arguments));
        expectStarted(u"powershell", arguments);
    }
}

void testStoreStart() {
    inCase("cmd with the Store link");
    // cmd's start takes its first quoted argument as a window title, so the empty argument must
    // arrive as its own item.
    expectStarted(u"cmd",
                  {u"/c", u"start", u"", u"ms-windows-store://pdp/?productid=9PMMSR1CGPWG"});
}

// A program that cannot be found yields no exit code and a message that begins by naming it.
void testMissingProgram() {
    inCase("missing program");
    const olvane::ProcessExit exit = runToExit(u"tulvio-no-such-program", {u"x"});
    expectTrue(!exit.exitCode.has_value(), "no exit code");
    expectTrue(utf8(exit.failure).rfind("cannot start tulvio-no-such-program (code ", 0) == 0,
               "failure names the program: " + utf8(exit.failure));
}

}  // namespace

int main() {
    testInstallerLanguage();
    testShellRefusal();
    testCommandLine();
    testPowershellStart();
    testStoreStart();
    testMissingProgram();
    // The outcome of all the checks becomes the process exit code.
    return result();
}

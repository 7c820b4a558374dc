// Stands in for Windows PowerShell and cmd in the program tests, installed at their places in the
// Wine prefix's system folder (and planted as powershell.exe in the working folder, where it
// must never run). Each start appends "<own path>\t<arguments, TAB-separated>" to the UTF-8 file
// named by TULVIO_SYSTEM_TOOL_LOG. Started like the converter starts PowerShell (seven
// arguments, the list file sixth) it answers each record of the list: a source whose name holds
// "nocodec" gets an ERR line with the decoder's missing-component message, every other source a
// copy of the JPEG named by TULVIO_SYSTEM_TOOL_JPEG at its output path and an OK line.

#include "win32/utf8.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using wintest::utf8;
using wintest::wide;

void answer(const std::wstring& listPath, const std::wstring& jpeg) {
    std::ifstream in(std::filesystem::path(listPath), std::ios::binary);
    std::string list{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (list.rfind("\xEF\xBB\xBF", 0) == 0) list.erase(0, 3);
    std::string out;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find("\r\n", start);
        if (end == std::string::npos) end = list.size();
        const std::string record = list.substr(start, end - start);
        start = end + 2;
        const std::size_t tab = record.find('\t');
        if (tab == std::string::npos) continue;
        const std::string source = record.substr(0, tab);
        if (source.find("nocodec") != std::string::npos) {
            out += "ERR|" + source +
                   "|No imaging component suitable to complete this operation was found.\r\n";
            continue;
        }
        CopyFileW(jpeg.c_str(), wide(record.substr(tab + 1)).c_str(), TRUE);
        out += "OK|" + source + "\r\n";
    }
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), DWORD(out.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    wchar_t self[MAX_PATH];
    const DWORD selfLength = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::string line = utf8(std::wstring(self, selfLength));
    for (int i = 1; i < argc; ++i) line += "\t" + utf8(argv[i]);
    line += "\n";
    wchar_t log[MAX_PATH];
    const DWORD logLength = GetEnvironmentVariableW(L"TULVIO_SYSTEM_TOOL_LOG", log, MAX_PATH);
    if (logLength > 0 && logLength < MAX_PATH) {
        HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
        CloseHandle(file);
    }
    wchar_t jpeg[MAX_PATH];
    const DWORD jpegLength = GetEnvironmentVariableW(L"TULVIO_SYSTEM_TOOL_JPEG", jpeg, MAX_PATH);
    if (argc == 8 && jpegLength > 0 && jpegLength < MAX_PATH) answer(argv[6], jpeg);
    return 0;
}

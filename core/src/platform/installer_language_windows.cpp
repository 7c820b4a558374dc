/*
 * Reads the installer's language text from the registry, per user and then per machine, loading
 * RegGetValueW from advapi32 for each read and unloading it afterwards. Each read keeps only a
 * REG_SZ value that fits the fixed buffer, cuts it at its first NUL and trims white space from
 * both ends. Any failure, whether returned or thrown, reads as none.
 */
#include "platform/installer_language.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace olvane {

namespace {

using RegGetValueWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

// Room for 63 characters and the terminating NUL; a longer value fails the call and reads as none.
constexpr DWORD bufferBytes = 128;

// None of the listed code units is a surrogate, so characters outside the basic plane are never
// trimmed.
bool isWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

std::u16string trimmed(std::u16string text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isWhiteSpace).base();
    // An all-blank text leaves first past last: for "  ", first is at the end and last at the
    // start, so the result is an empty string.
    return first < last ? std::u16string(first, last) : std::u16string();
}

// Releases the library on every path out of the read.
struct LoadedLibrary {
    explicit LoadedLibrary(const wchar_t* name) : handle(LoadLibraryW(name)) {}
    ~LoadedLibrary() {
        if (handle) FreeLibrary(handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    HMODULE handle;
};

std::optional<std::u16string> _readRegistryValue(HKEY root, std::u16string_view productId) {
    try {
        LoadedLibrary advapi(L"advapi32.dll");
        if (!advapi.handle) return std::nullopt;
        const auto regGetValue = reinterpret_cast<RegGetValueWFunction>(
            reinterpret_cast<void*>(GetProcAddress(advapi.handle, "RegGetValueW")));
        if (!regGetValue) return std::nullopt;

        std::wstring subkey = L"Software\\Olvane\\";
        subkey.append(productId.begin(), productId.end());
        const std::wstring valueName = L"InstallerLanguage";
        std::vector<wchar_t> buffer(bufferBytes / sizeof(wchar_t), L'\0');
        DWORD size = bufferBytes;

        // RRF_RT_REG_SZ makes a value of any other type fail the call.
        const LONG status = regGetValue(root, subkey.c_str(), valueName.c_str(), RRF_RT_REG_SZ,
                                        nullptr, buffer.data(), &size);
        if (status != ERROR_SUCCESS || size < 2) return std::nullopt;

        // size is in bytes and includes the NUL: "en-US" reports 12, giving 6 units, which are cut
        // to 5 below; the cap keeps the copy inside the buffer.
        const auto units = std::min<std::size_t>(size / 2, buffer.size());
        std::u16string text(buffer.begin(), buffer.begin() + units);
        if (const auto nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
        return trimmed(std::move(text));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::u16string> readInstallerLanguage(std::u16string_view productId) {
    // An empty per-user value is still the user's record: the machine's is then not consulted.
    if (auto perUser = _readRegistryValue(HKEY_CURRENT_USER, productId)) return perUser;
    return _readRegistryValue(HKEY_LOCAL_MACHINE, productId);
}

}  // namespace olvane

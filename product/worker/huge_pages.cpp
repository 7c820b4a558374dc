#include "huge_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace tulvio::worker {

void restart_with_huge_pages(char** argv) {
    constexpr std::string_view kSetting = "glibc.malloc.hugetlb=1";
    const char* current = std::getenv("GLIBC_TUNABLES");
    const std::string tunables = current ? current : "";
    // Already there: set by the first start, or by whoever started this one.
    if (tunables.find("glibc.malloc.hugetlb") != std::string::npos) return;
    const std::string with_setting =
        tunables.empty() ? std::string(kSetting) : tunables + ":" + std::string(kSetting);
    if (::setenv("GLIBC_TUNABLES", with_setting.c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
    // Still here: keep the environment as it was, so nothing downstream sees a half change.
    if (current) {
        ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    } else {
        ::unsetenv("GLIBC_TUNABLES");
    }
}

}  // namespace tulvio::worker

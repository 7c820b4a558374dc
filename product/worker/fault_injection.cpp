/*
 * Lets test runs make the process crash or hang on one chosen source file, named in an environment
 * variable. names compares only the part of the source path after its last slash with the
 * variable's value. An unset or empty variable matches nothing.
 */
#include "fault_injection.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace tulvio::worker {
namespace {

bool names(const char* variable, const std::string& source) {
    const char* name = std::getenv(variable);
    if (name == nullptr || *name == '\0') return false;
    const auto slash = source.rfind('/');
    const std::string_view file = slash == std::string::npos
                                      ? std::string_view(source)
                                      : std::string_view(source).substr(slash + 1);
    return file == name;
}

}  // namespace

void misbehave_if_asked(const std::string& source) {
    if (names("TULVIO_CONVERT_CRASH_ON", source)) std::raise(SIGSEGV);
    if (names("TULVIO_CONVERT_HANG_ON", source)) {
        // pause returns after each caught signal, so the loop keeps the process stopped
        // indefinitely.
        for (;;) ::pause();
    }
}

}  // namespace tulvio::worker

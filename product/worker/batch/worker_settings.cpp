/*
 * Turns the command line and the environment into WorkerSettings. argv gives the list path and the
 * quality, and optional variables give the job count, the per-file time limit and two switches.
 * Numbers go through parse_decimal, which accepts only plain digits. A malformed or out-of-range
 * value throws UsageError naming the allowed range, while an unset or empty variable takes its
 * default.
 */
#include "batch/worker_settings.h"

#include "settings/quality_setting.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace tulvio::worker {
namespace {

constexpr int kMaxJobs = 64;

// Only plain decimal digits: "85", not " 85", "+85", "85.0" or "0x55".
std::optional<long> parse_decimal(std::string_view text) {
    // Nine digits at most keep any accepted value below one billion, so it fits a long and the
    // later narrowing to int cannot overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars alone would accept a leading minus sign, so "-5" is turned away here.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return value;
}

int available_cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts only the cores this process may run on, not every core in the machine; if the call
    // fails, one job is used.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return 1;
}

long ranged_variable(const Environment& environment, const char* name, long low, long high,
                     long fallback) {
    const char* text = environment(name);
    if (text == nullptr || *text == '\0') return fallback;
    const auto value = parse_decimal(text);
    if (!value || *value < low || *value > high) {
        throw UsageError(std::string(name) + " must be a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high));
    }
    return *value;
}

bool flag_variable(const Environment& environment, const char* name) {
    const char* text = environment(name);
    // Only exactly "1" turns a switch on; "true", "yes" or "01" leave it off.
    return text != nullptr && std::string_view(text) == "1";
}

}  // namespace

WorkerSettings parse_settings(int argc, const char* const* argv, const Environment& environment) {
    if (argc != 3) throw UsageError("usage: tulvio-convert LIST QUALITY");
    const auto quality = parse_decimal(argv[2]);
    if (!quality || *quality < quality_setting::kMin || *quality > quality_setting::kMax) {
        throw UsageError("QUALITY must be a whole number from " +
                         std::to_string(quality_setting::kMin) + " to " +
                         std::to_string(quality_setting::kMax));
    }
    WorkerSettings settings;
    settings.list_path = argv[1];
    settings.quality = static_cast<int>(*quality);
    // Without the variable there is one job per available core, capped at 64: for example, 96
    // cores give 64 jobs.
    settings.jobs = static_cast<int>(ranged_variable(
        environment, "TULVIO_CONVERT_JOBS", 1, kMaxJobs, std::min(available_cores(), kMaxJobs)));
    settings.time_limit =
        std::chrono::seconds(ranged_variable(environment, "TULVIO_CONVERT_TIMEOUT", 1, 86400, 120));
    settings.rgb_only = flag_variable(environment, "TULVIO_CONVERT_VIA_RGB");
    settings.named_scratch_only = flag_variable(environment, "TULVIO_CONVERT_NAMED_SCRATCH");
    return settings;
}

}  // namespace tulvio::worker

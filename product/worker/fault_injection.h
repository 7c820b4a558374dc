#pragma once

#include <string>

namespace tulvio::worker {

// Some real HEIF files crash libheif or keep it busy for minutes, and none can be shipped in a
// test. These variables make a converting process misbehave on one named file, at the worst
// moment (its output already written, not yet in place), so the supervision can be tested:
//   TULVIO_CONVERT_CRASH_ON=NAME  the process dies of SIGSEGV on the source file named NAME
//   TULVIO_CONVERT_HANG_ON=NAME   the process stops responding on that file
void misbehave_if_asked(const std::string& source);

}  // namespace tulvio::worker

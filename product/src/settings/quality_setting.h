#pragma once

// Plain C++ without Qt: the worker checks its quality argument against the same range.

namespace tulvio::quality_setting {

// The settings key under which the JPEG quality is kept.
inline constexpr const char* kKey = "tulvio.quality";
// The quality the JPEG encoder is asked for, and the range the user can choose from.
inline constexpr int kMin = 10;
inline constexpr int kMax = 100;
// Used when nothing usable is saved: a size saving close to the source's look.
inline constexpr int kDefault = 90;

}  // namespace tulvio::quality_setting

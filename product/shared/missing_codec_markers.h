#pragma once

#include <array>
#include <string_view>

namespace tulvio {

// Words that mark a per-file error message as "the decoder is missing", in lower case and
// UTF-8. The program shows the missing-decoder help for any message that contains one of them
// (in any letter case), so the worker's own texts use them only for a missing decoder. They
// cover the Windows imaging component's "component not found" code and name (the code may be
// printed in capitals), generic wording about codecs and image formats, and the Russian-language
// Windows phrase.
inline constexpr std::array<std::string_view, 6> kMissingCodecMarkers = {
    "0x88982f50",   "componentnotfound", "codec",
    "image format", "imaging component", "не найден компонент",
};

}  // namespace tulvio

#include "ui/theme/tonal_palette.h"

#include <cmath>
#include <map>

namespace olvane {

namespace {

// Binary search over integer tones for the one that reaches the requested chroma closest to
// tone 50, which on average has the most chroma available.
class KeyColorFinder {
public:
    KeyColorFinder(double hue, double requestedChroma)
        : _hue(hue), _requestedChroma(requestedChroma) {}

    Hct find() {
        constexpr int pivotTone = 50;
        constexpr int toneStepSize = 1;
        // Accepts chroma a hair below the request: the solver's answer is rounded to 8 bits.
        constexpr double epsilon = 0.01;
        int lowerTone = 0;
        int upperTone = 100;
        while (lowerTone < upperTone) {
            const int midTone = (lowerTone + upperTone) / 2;
            const bool isAscending = _maxChroma(midTone) < _maxChroma(midTone + toneStepSize);
            const bool sufficientChroma = _maxChroma(midTone) >= _requestedChroma - epsilon;
            if (sufficientChroma) {
                // Both halves may hold an answer; keep the one closer to the pivot.
                if (std::abs(lowerTone - pivotTone) < std::abs(upperTone - pivotTone)) {
                    upperTone = midTone;
                } else {
                    if (lowerTone == midTone) {
                        return Hct::from(_hue, _requestedChroma, lowerTone);
                    }
                    lowerTone = midTone;
                }
            } else if (isAscending) {
                lowerTone = midTone + toneStepSize;
            } else {
                // midTone may still be the chroma peak.
                upperTone = midTone;
            }
        }
        return Hct::from(_hue, _requestedChroma, lowerTone);
    }

private:
    double _maxChroma(int tone) {
        const auto cached = _chromaCache.find(tone);
        if (cached != _chromaCache.end()) {
            return cached->second;
        }
        constexpr double maxChromaValue = 200.0;
        const double chroma = Hct::from(_hue, maxChromaValue, tone).chroma();
        _chromaCache.emplace(tone, chroma);
        return chroma;
    }

    double _hue;
    double _requestedChroma;
    std::map<int, double> _chromaCache;
};

}  // namespace

TonalPalette TonalPalette::fromHueAndChroma(double hue, double chroma) {
    return TonalPalette(hue, chroma, KeyColorFinder(hue, chroma).find());
}

TonalPalette TonalPalette::fromArgb(quint32 argb) {
    const Hct hct = Hct::fromArgb(argb);
    return TonalPalette(hct.hue(), hct.chroma(), hct);
}

TonalPalette::TonalPalette(double hue, double chroma, const Hct& keyColor)
    : _hue(hue), _chroma(chroma), _keyColor(keyColor) {}

quint32 TonalPalette::tone(double tone) const { return Hct::from(_hue, _chroma, tone).argb(); }

Hct TonalPalette::hct(double tone) const { return Hct::fromArgb(this->tone(tone)); }

}  // namespace olvane

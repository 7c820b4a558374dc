#pragma once

#include "ui/theme/hct.h"

#include <QtGlobal>

namespace olvane {

// All tones of one hue and chroma. A tone whose chroma sRGB cannot reach gets the highest chroma
// available at that tone, so light and dark tones of a vivid palette fade towards grey.
class TonalPalette {
public:
    static TonalPalette fromHueAndChroma(double hue, double chroma);
    // Takes hue and chroma of the colour; the colour itself becomes the key colour.
    static TonalPalette fromArgb(quint32 argb);

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }
    // The colour that best represents the palette: the requested chroma, at the tone nearest to
    // 50 that reaches it (or the tone of the highest chroma when no tone does).
    const Hct& keyColor() const { return _keyColor; }

    // tone: 0 (black) to 100 (white).
    quint32 tone(double tone) const;
    Hct hct(double tone) const;

private:
    TonalPalette(double hue, double chroma, const Hct& keyColor);

    double _hue;
    double _chroma;
    Hct _keyColor;
};

}  // namespace olvane

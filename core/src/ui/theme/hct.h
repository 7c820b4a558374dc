#pragma once

#include <QtGlobal>

namespace olvane {

// A colour in HCT: CAM16 hue and chroma with CIE L* as tone. Tone alone decides contrast, so
// colours of equal tone contrast equally with any other, whatever their hue and chroma.
// Always holds a real sRGB colour: hue, chroma and tone describe argb() after gamut mapping,
// not necessarily the values asked for.
class Hct {
public:
    // The colour nearest to the request that sRGB can show; the tone is kept whenever possible.
    static Hct from(double hue, double chroma, double tone);
    static Hct fromArgb(quint32 argb);

    quint32 argb() const { return _argb; }
    double hue() const { return _hue; }
    double chroma() const { return _chroma; }
    double tone() const { return _tone; }

private:
    explicit Hct(quint32 argb);

    quint32 _argb;
    double _hue;
    double _chroma;
    double _tone;
};

}  // namespace olvane

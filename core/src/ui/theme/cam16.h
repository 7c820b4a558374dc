#pragma once

#include "ui/theme/viewing_conditions.h"

#include <QtGlobal>

namespace olvane {

// A colour in the CAM16 colour appearance model: how a colour looks, not how it is encoded.
// HCT takes its hue and chroma from here.
struct Cam16 {
    double hue;     // degrees, 0 <= hue < 360
    double chroma;  // C
    double j;       // lightness
    double q;       // brightness
    double m;       // colourfulness
    double s;       // saturation
    double jstar;   // CAM16-UCS coordinates
    double astar;
    double bstar;

    static Cam16 fromArgb(quint32 argb,
                          const ViewingConditions& conditions = ViewingConditions::standard());
    static Cam16 fromJch(double j, double c, double h,
                         const ViewingConditions& conditions = ViewingConditions::standard());

    // The sRGB colour that looks like this one in the given conditions, clipped to the gamut.
    quint32 toArgb(const ViewingConditions& conditions = ViewingConditions::standard()) const;
};

}  // namespace olvane

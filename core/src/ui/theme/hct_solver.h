#pragma once

#include <QtGlobal>

namespace olvane::hct_solver {

// The sRGB colour of the given hue (degrees), chroma and tone (L*). Tone is always met exactly;
// when the gamut has no colour of that chroma at that hue and tone, the result is the colour of
// the highest chroma available there, as close to the hue as the gamut allows.
quint32 solveToArgb(double hueDegrees, double chroma, double lstar);

}  // namespace olvane::hct_solver

#pragma once

// WCAG contrast ratios between tones (L*), and the tones that reach a given ratio.
namespace olvane::contrast {

// 1 (no contrast) to 21 (black on white); tones are clamped to 0..100.
double ratioOfTones(double toneA, double toneB);
double ratioOfYs(double y1, double y2);

// The darkest tone at least as light as `tone` that reaches `ratio` with it, or -1 when none
// does. Aims 0.4 past the exact tone so gamut mapping cannot lose the ratio.
double lighter(double tone, double ratio);
// The lightest tone at least as dark as `tone` that reaches `ratio`, or -1 when none does.
double darker(double tone, double ratio);
// As lighter() and darker(), but 100 or 0 when the ratio cannot be reached.
double lighterUnsafe(double tone, double ratio);
double darkerUnsafe(double tone, double ratio);

}  // namespace olvane::contrast

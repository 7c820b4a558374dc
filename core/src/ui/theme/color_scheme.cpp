/*
 * Fills a ColorScheme from a DynamicScheme by walking one table that pairs each field's name, its
 * member pointer and the rule that resolves it. The same table's name and pointer pairs are
 * exposed so callers can find roles by name.
 */
#include "ui/theme/color_scheme.h"

#include "ui/theme/material_dynamic_colors.h"

#include <array>

namespace olvane {

namespace {

using MDC = MaterialDynamicColors;

// The rule is a function returning a reference, and it is only called when a scheme is filled.
struct RoleRule {
    ColorRole role;
    const DynamicColor& (*rule)();
};

// Stringizes the field, so OLVANE_ROLE(primary) becomes {{"primary", &ColorScheme::primary},
// &MDC::primary}; the field and its rule must share one name.
#define OLVANE_ROLE(field) \
    RoleRule { {#field, &ColorScheme::field}, &MDC::field }

// One list ties each field to its name and its rule, so the three cannot drift apart.
constexpr std::array kRoleRules = {
    OLVANE_ROLE(primary),
    OLVANE_ROLE(onPrimary),
    OLVANE_ROLE(primaryContainer),
    OLVANE_ROLE(onPrimaryContainer),
    OLVANE_ROLE(inversePrimary),
    OLVANE_ROLE(secondary),
    OLVANE_ROLE(onSecondary),
    OLVANE_ROLE(secondaryContainer),
    OLVANE_ROLE(onSecondaryContainer),
    OLVANE_ROLE(tertiary),
    OLVANE_ROLE(onTertiary),
    OLVANE_ROLE(tertiaryContainer),
    OLVANE_ROLE(onTertiaryContainer),
    OLVANE_ROLE(error),
    OLVANE_ROLE(onError),
    OLVANE_ROLE(errorContainer),
    OLVANE_ROLE(onErrorContainer),
    OLVANE_ROLE(primaryFixed),
    OLVANE_ROLE(primaryFixedDim),
    OLVANE_ROLE(onPrimaryFixed),
    OLVANE_ROLE(onPrimaryFixedVariant),
    OLVANE_ROLE(secondaryFixed),
    OLVANE_ROLE(secondaryFixedDim),
    OLVANE_ROLE(onSecondaryFixed),
    OLVANE_ROLE(onSecondaryFixedVariant),
    OLVANE_ROLE(tertiaryFixed),
    OLVANE_ROLE(tertiaryFixedDim),
    OLVANE_ROLE(onTertiaryFixed),
    OLVANE_ROLE(onTertiaryFixedVariant),
    OLVANE_ROLE(background),
    OLVANE_ROLE(onBackground),
    OLVANE_ROLE(surface),
    OLVANE_ROLE(onSurface),
    OLVANE_ROLE(surfaceVariant),
    OLVANE_ROLE(onSurfaceVariant),
    OLVANE_ROLE(surfaceDim),
    OLVANE_ROLE(surfaceBright),
    OLVANE_ROLE(surfaceContainerLowest),
    OLVANE_ROLE(surfaceContainerLow),
    OLVANE_ROLE(surfaceContainer),
    OLVANE_ROLE(surfaceContainerHigh),
    OLVANE_ROLE(surfaceContainerHighest),
    OLVANE_ROLE(inverseSurface),
    OLVANE_ROLE(inverseOnSurface),
    OLVANE_ROLE(outline),
    OLVANE_ROLE(outlineVariant),
    OLVANE_ROLE(shadow),
    OLVANE_ROLE(scrim),
    OLVANE_ROLE(surfaceTint),
};

#undef OLVANE_ROLE

// Every field of ColorScheme is a role; a field left out of the list would stay unset.
static_assert(kRoleRules.size() * sizeof(quint32) == sizeof(ColorScheme));

// Copies just the role halves into their own array, built at compile time, because a span of
// ColorRole needs them laid out contiguously.
constexpr auto kRoles = [] {
    std::array<ColorRole, kRoleRules.size()> roles{};
    for (std::size_t i = 0; i < kRoleRules.size(); ++i) {
        roles[i] = kRoleRules[i].role;
    }
    return roles;
}();

}  // namespace

ColorScheme ColorScheme::fromDynamicScheme(const DynamicScheme& scheme) {
    // Value-initialised to zero before the loop writes each field through its member pointer.
    ColorScheme colors{};
    for (const RoleRule& entry : kRoleRules) {
        colors.*(entry.role.value) = entry.rule().argb(scheme);
    }
    return colors;
}

// The array has static storage, so the span stays valid for the whole run.
std::span<const ColorRole> colorRoles() { return kRoles; }

}  // namespace olvane

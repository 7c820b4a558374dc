#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

namespace olvane {

struct DynamicScheme;

// Every Material Design 3 colour role, as opaque 0xAARRGGBB.
struct ColorScheme {
    quint32 primary;
    quint32 onPrimary;
    quint32 primaryContainer;
    quint32 onPrimaryContainer;
    quint32 inversePrimary;
    quint32 secondary;
    quint32 onSecondary;
    quint32 secondaryContainer;
    quint32 onSecondaryContainer;
    quint32 tertiary;
    quint32 onTertiary;
    quint32 tertiaryContainer;
    quint32 onTertiaryContainer;
    quint32 error;
    quint32 onError;
    quint32 errorContainer;
    quint32 onErrorContainer;
    quint32 primaryFixed;
    quint32 primaryFixedDim;
    quint32 onPrimaryFixed;
    quint32 onPrimaryFixedVariant;
    quint32 secondaryFixed;
    quint32 secondaryFixedDim;
    quint32 onSecondaryFixed;
    quint32 onSecondaryFixedVariant;
    quint32 tertiaryFixed;
    quint32 tertiaryFixedDim;
    quint32 onTertiaryFixed;
    quint32 onTertiaryFixedVariant;
    quint32 background;
    quint32 onBackground;
    quint32 surface;
    quint32 onSurface;
    quint32 surfaceVariant;
    quint32 onSurfaceVariant;
    quint32 surfaceDim;
    quint32 surfaceBright;
    quint32 surfaceContainerLowest;
    quint32 surfaceContainerLow;
    quint32 surfaceContainer;
    quint32 surfaceContainerHigh;
    quint32 surfaceContainerHighest;
    quint32 inverseSurface;
    quint32 inverseOnSurface;
    quint32 outline;
    quint32 outlineVariant;
    quint32 shadow;
    quint32 scrim;
    quint32 surfaceTint;

    static ColorScheme fromDynamicScheme(const DynamicScheme& scheme);
};

// A role's name (as the field above, e.g. "onPrimaryContainer") and where it is kept, so that
// views can look roles up by name.
struct ColorRole {
    std::string_view name;
    quint32 ColorScheme::*value;
};

// All roles of ColorScheme, in declaration order.
std::span<const ColorRole> colorRoles();

}  // namespace olvane

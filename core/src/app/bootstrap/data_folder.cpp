/*
 * Computes the settings folder for a product from an environment snapshot and a fallback temporary
 * folder. The Windows and Linux rules receive the environment as a parameter instead of reading
 * the process. Each gives either the override folder plus the product id, or base, then "Olvane",
 * then the id.
 */
#include "app/bootstrap/data_folder.h"

#include <QDir>

namespace olvane {

namespace {

const QString overrideVariable = QStringLiteral("OLVANE_DATA_DIR");
const QString vendorFolder = QStringLiteral("Olvane");

QString joinWindows(const QString& base, const QString& name) {
    if (base.isEmpty()) return name;
    // A separator is added only when base has none, so "C:\Data" with "x" gives "C:\Data\x" and
    // "C:\Data/" with "x" gives "C:\Data/x".
    if (base.endsWith(u'\\') || base.endsWith(u'/')) return base + name;
    return base + u'\\' + name;
}

QString joinLinux(const QString& base, const QString& name) { return QDir(base).filePath(name); }

}  // namespace

QString windowsDataFolder(const AppSpec& spec, const QProcessEnvironment& environment,
                          const QString& temporaryFolder) {
    const QString override = environment.value(overrideVariable);
    if (!override.isEmpty()) return joinWindows(override, spec.id);
    // Here presence, not content, decides: an empty APPDATA becomes the base, and the result is
    // the relative "Olvane\<id>".
    const QString base = environment.contains(QStringLiteral("APPDATA"))
                             ? environment.value(QStringLiteral("APPDATA"))
                             : temporaryFolder;
    return joinWindows(joinWindows(base, vendorFolder), spec.id);
}

QString linuxDataFolder(const AppSpec& spec, const QProcessEnvironment& environment,
                        const QString& temporaryFolder) {
    const QString override = environment.value(overrideVariable);
    if (!override.isEmpty()) return joinLinux(override, spec.id);

    QString base = environment.value(QStringLiteral("APPDATA"));
    if (base.isEmpty()) {
        const QString xdgConfig = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
        // A relative value such as "cfg" leaves base empty, so the search moves on to HOME.
        if (QDir::isAbsolutePath(xdgConfig)) base = xdgConfig;
    }
    if (base.isEmpty()) {
        const QString home = environment.value(QStringLiteral("HOME"));
        if (!home.isEmpty()) base = joinLinux(home, QStringLiteral(".config"));
    }
    if (base.isEmpty()) base = temporaryFolder;
    return joinLinux(joinLinux(base, vendorFolder), spec.id);
}

}  // namespace olvane

/*
 * Supplies the real outside readers for the first language choice as functions inside a provider,
 * so a scope can swap them. They read the OLVANE_LOCALE variable, the installer's recorded
 * language for the product id, and the system locale name.
 */
#include "app/locale/locale_sources.h"

#include "platform/installer_language.h"

#include <QLocale>
#include <QtGlobal>

namespace olvane {

namespace {

std::optional<QString> environmentVariable(const char* name) {
    // Unset and empty differ: an empty OLVANE_LOCALE yields an empty string, which parsing then
    // rejects.
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qEnvironmentVariable(name);
}

std::optional<QString> installerText(const AppSpec& spec) {
    const auto text = readInstallerLanguage(spec.id.toStdU16String());
    if (!text) return std::nullopt;
    return QString::fromStdU16String(*text);
}

std::optional<QString> systemLocaleName() {
#ifndef Q_OS_WIN
    // The language of messages, by the usual precedence of the process's locale variables.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environmentVariable(name); value && !value->isEmpty()) return value;
    }
#endif
    // Reached on Windows, or when all three variables are unset or empty; Qt's name has a form
    // such as "de_DE".
    return QLocale::system().name();
}

}  // namespace

const state::Provider<LocaleSources> localeSourcesProvider(
    "localeSourcesProvider", [](state::Ref&) {
        return LocaleSources{
            .environmentText = [] { return environmentVariable("OLVANE_LOCALE"); },
            .installerText = installerText,
            .systemLocaleName = systemLocaleName,
        };
    });

}  // namespace olvane

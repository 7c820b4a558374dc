/*
 * Provider that builds the platform's HEIC converter: on Windows WindowsHeicConverter gets the
 * system folder path converted from UTF-16; elsewhere a LinuxHeicConverter takes no arguments.
 */
#include "di/heic_converter_provider.h"

#ifdef Q_OS_WIN
#include "logic/converter/windows_heic_converter.h"
#include "platform/system_folder.h"
#else
#include "logic/converter/linux_heic_converter.h"
#endif

namespace tulvio {

const olvane::state::Provider<std::shared_ptr<HeicConverter>> heicConverterProvider(
    "heicConverterProvider", [](olvane::state::Ref&) -> std::shared_ptr<HeicConverter> {
#ifdef Q_OS_WIN
        return std::make_shared<WindowsHeicConverter>(
            QString::fromStdU16String(olvane::windowsSystemFolder()));
#else
        return std::make_shared<LinuxHeicConverter>();
#endif
    });

}  // namespace tulvio

#include "app/shell_strings/olvane_shell_strings_provider.h"

#include "app/app_providers.h"
#include "app/locale/olvane_locale_controller.h"

namespace olvane {

const state::Provider<const OlvaneShellStrings*> olvaneShellStringsProvider(
    "olvaneShellStringsProvider", [](state::Ref& ref) -> const OlvaneShellStrings* {
        return &olvaneShellStringsFor(ref.watch(olvaneLocaleProvider));
    });

const state::Provider<QString> olvaneFeedbackLabelProvider(
    "olvaneFeedbackLabelProvider", [](state::Ref& ref) {
        const OlvaneShellStrings* strings = ref.watch(olvaneShellStringsProvider);
        // The AppSpec is installed once at startup and never changes, so reading it is enough.
        return strings->feedbackLabel.withHost(
            olvaneWebsiteHost(ref.read(appSpecProvider).websiteUrl));
    });

}  // namespace olvane

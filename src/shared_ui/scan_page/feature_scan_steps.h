#pragma once

#include <QStringList>

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::shared_ui {

// The step texts of the three scan animations, in the catalogue's language.
QStringList spywareScanAnimationSteps(const l10n::AppLocalizations& texts);
QStringList systemCheckStepsIOS(const l10n::AppLocalizations& texts);
QStringList scanDataBreachesFoundAnimationSteps(const l10n::AppLocalizations& texts);
// The five steps of the onboarding's scan of all features: iOS updates, data breaches,
// hidden apps, then preparing the unlock catcher and the anti-spy setup.
QStringList inAppOnboardingScanningStepsIOS(const l10n::AppLocalizations& texts);

}  // namespace kestrix::shared_ui

/*
 * Builds each scan animation's ordered step texts from the localisation catalogue; the carousel
 * shows them in list order.
 */
#include "shared_ui/scan_page/feature_scan_steps.h"

#include "l10n/app_localizations.h"

namespace kestrix::shared_ui {

QStringList spywareScanAnimationSteps(const l10n::AppLocalizations& texts) {
  return {texts.featScanStepScanningHiddenApps(), texts.featScanStepCheckingNewApps()};
}

QStringList systemCheckStepsIOS(const l10n::AppLocalizations& texts) {
  return {texts.featScanStepCheckingOsUpdates(), texts.featScanStepDetectingJailbreak()};
}

QStringList scanDataBreachesFoundAnimationSteps(const l10n::AppLocalizations& texts) {
  return {texts.featScanStepScanningAccountsForBreaches()};
}

QStringList inAppOnboardingScanningStepsIOS(const l10n::AppLocalizations& texts) {
  // The last two entries share one parameterised text, filled with each feature's localised name.
  return {texts.scanStepCheckingIosUpdates(), texts.scanStepCheckingDataBreaches(),
          texts.scanStepScanningHiddenApps(), texts.scanStepPreparingFeature(texts.featureNameUnlockCatcher()),
          texts.scanStepPreparingFeature(texts.featureNameAntiSpySetup())};
}

}  // namespace kestrix::shared_ui

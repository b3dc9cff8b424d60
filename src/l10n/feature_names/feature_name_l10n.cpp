/*
 * Gives each feature type its name from the catalogue. The dashboard, and any value outside the
 * listed enumerators, take the core title instead, which does not come from the catalogue.
 */
#include "l10n/feature_names/feature_name_l10n.h"

namespace kestrix::l10n {

QString featureName(core::FeatureType type, const AppLocalizations& texts) {
  using core::FeatureType;
  switch (type) {
    // The dashboard uses the core title rather than a catalogue entry, so its name reads the same
    // whatever the language.
    case FeatureType::dashboard:
      return core::featureTypeTitle(type);
    case FeatureType::spywareScan:
      return texts.featureNameSpywareScan();
    case FeatureType::sarv:
      return texts.featureNameDataBreach();
    case FeatureType::deviceCheck:
      return texts.featureNameDeviceCheck();
    case FeatureType::unlockCatcher:
      return texts.featureNameUnlockCatcher();
    case FeatureType::virtualLocation:
      return texts.featureNameVirtualLocation();
    case FeatureType::antiSpySetup:
      return texts.featureNameAntiSpySetup();
    case FeatureType::sharedLoginChecker:
      return texts.featureNameSharedLoginChecker();
    case FeatureType::spyCamDetector:
      return texts.featureNameSpyCamDetector();
    case FeatureType::theftAlarm:
      return texts.featureNameTheftAlarm();
    case FeatureType::adBlocker:
      return texts.featureNameAdBlocker();
  }
  // Reached only for a value outside the listed enumerators, which falls back to the core title as
  // the dashboard does.
  return core::featureTypeTitle(type);
}

}  // namespace kestrix::l10n

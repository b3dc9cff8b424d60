/*
 * Maps each feature type to the three texts of its onboarding tile and card, and builds the card
 * title from the feature's shared name. A single switch fills all three texts together. Each
 * public getter calls it and keeps one field. Features without in-app texts get an empty struct.
 */
#include "l10n/feature_names/in_app_feature_l10n.h"

#include "l10n/feature_names/feature_name_l10n.h"

namespace kestrix::l10n {
namespace {

using core::FeatureType;

// Holds the three catalogue texts so each case sets title, subtitle and description together.
struct InAppTexts {
  QString title;
  QString subtitle;
  QString description;
};

// No default case, so switch warnings can flag a new feature type. The set differs from the
// activation texts: virtualLocation has texts here and sharedLoginChecker does not.
InAppTexts inAppTexts(FeatureType type, const AppLocalizations& t) {
  switch (type) {
    case FeatureType::spywareScan:
      return {t.inAppFeatTileHiddenTitle(), t.inAppFeatTileHiddenSub(), t.inAppFeatDescHidden()};
    case FeatureType::sarv:
      return {t.inAppFeatTileLeakedTitle(), t.inAppFeatTileLeakedSub(), t.inAppFeatDescLeaked()};
    case FeatureType::deviceCheck:
      return {t.inAppFeatTileHackingTitle(), t.inAppFeatTileHackingSub(), t.inAppFeatDescHackingIos()};
    case FeatureType::unlockCatcher:
      return {t.inAppFeatTileUnlockTitle(), t.inAppFeatTileUnlockSub(), t.inAppFeatDescUnlock()};
    case FeatureType::virtualLocation:
      return {t.inAppFeatTileTrackingTitle(), t.inAppFeatTileTrackingSub(), t.inAppFeatDescTracking()};
    case FeatureType::antiSpySetup:
      return {t.inAppFeatTileOtherTitle(), t.inAppFeatTileOtherSub(), t.inAppFeatDescOther()};
    case FeatureType::theftAlarm:
      return {t.inAppFeatTileTheftTitle(), t.inAppFeatTileTheftSub(), t.inAppFeatDescTheft()};
    case FeatureType::dashboard:
    case FeatureType::sharedLoginChecker:
    case FeatureType::spyCamDetector:
    case FeatureType::adBlocker:
      break;
  }
  // Reached for the four listed types and for out-of-range values: three empty strings.
  return {};
}

}  // namespace

// Each getter rebuilds all three texts and keeps one.
QString inAppTileTitle(FeatureType type, const AppLocalizations& texts) { return inAppTexts(type, texts).title; }

QString inAppTileSubtitle(FeatureType type, const AppLocalizations& texts) {
  return inAppTexts(type, texts).subtitle;
}

QString inAppFeatureDesc(FeatureType type, const AppLocalizations& texts) {
  return inAppTexts(type, texts).description;
}

QString inAppFeatureCardTitle(FeatureType type, const AppLocalizations& texts) {
  // Only antiSpySetup appends the catalogue phrase after one blank: name "N" and phrase "P" give
  // "N P".
  if (type == FeatureType::antiSpySetup) {
    return featureName(type, texts) + u' ' + texts.inAppFeatAndSecurityExperts();
  }
  return featureName(type, texts);
}

}  // namespace kestrix::l10n

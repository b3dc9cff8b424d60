/*
 * Maps each feature type to the three texts of its activation tile and card, and builds the card
 * title from the feature's shared name. A single switch fills all three texts at once. Each public
 * getter calls it and keeps one field. Features without activation texts get an empty struct.
 */
#include "l10n/feature_names/activation_feature_l10n.h"

#include "l10n/feature_names/feature_name_l10n.h"

namespace kestrix::l10n {
namespace {

using core::FeatureType;

// Groups the three catalogue texts so that one case fills title, subtitle and description together
// for each feature.
struct ActivationTexts {
  QString title;
  QString subtitle;
  QString description;
};

// Every enumerator is listed and there is no default, so switch warnings can flag a newly added
// feature type here. The four listed non-activation types break out to the empty result.
ActivationTexts activationTexts(FeatureType type, const AppLocalizations& t) {
  switch (type) {
    case FeatureType::spywareScan:
      return {t.activationTileHiddenTitle(), t.activationTileHiddenSub(), t.activationDescHidden()};
    case FeatureType::sarv:
      return {t.activationTileStolenTitle(), t.activationTileStolenSub(), t.activationDescStolen()};
    case FeatureType::deviceCheck:
      return {t.activationTileHackingTitle(), t.activationTileHackingSub(), t.activationDescHacking()};
    case FeatureType::unlockCatcher:
      return {t.activationTileUnlockTitle(), t.activationTileUnlockSub(), t.activationDescUnlock()};
    case FeatureType::antiSpySetup:
      return {t.activationTileOtherTitle(), t.activationTileOtherSub(), t.activationDescOther()};
    case FeatureType::sharedLoginChecker:
      return {t.activationTileSharingTitle(), t.activationTileSharingSub(), t.activationDescSharing()};
    case FeatureType::theftAlarm:
      return {t.activationTileTheftTitle(), t.activationTileTheftSub(), t.activationDescTheft()};
    case FeatureType::dashboard:
    case FeatureType::virtualLocation:
    case FeatureType::spyCamDetector:
    case FeatureType::adBlocker:
      break;
  }
  // Reached for those four types and for any value outside the enum: all three strings are
  // default-constructed and empty.
  return {};
}

}  // namespace

// Each getter rebuilds all three texts and discards two, so fetching a whole tile does three
// catalogue lookups per text.
QString activationTileTitle(FeatureType type, const AppLocalizations& texts) {
  return activationTexts(type, texts).title;
}

QString activationTileSubtitle(FeatureType type, const AppLocalizations& texts) {
  return activationTexts(type, texts).subtitle;
}

QString activationFeatureDesc(FeatureType type, const AppLocalizations& texts) {
  return activationTexts(type, texts).description;
}

QString activationFeatureCardTitle(FeatureType type, const AppLocalizations& texts) {
  // Only antiSpySetup gets the extra catalogue phrase, joined by one blank: a name "N" and a
  // phrase "P" give "N P".
  if (type == FeatureType::antiSpySetup) {
    return featureName(type, texts) + u' ' + texts.activationAndSecurityExperts();
  }
  return featureName(type, texts);
}

}  // namespace kestrix::l10n

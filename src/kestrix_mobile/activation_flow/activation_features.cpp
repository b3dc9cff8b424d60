/*
 * Gives QML the walkthrough's feature list and its scanning steps, combining a fixed feature table
 * with texts from the catalogue passed in.
 */
#include "kestrix_mobile/activation_flow/activation_features.h"

#include <array>

#include "kestrix_core/common/feature_type.h"
#include "kestrix_mobile/activation_flow/feature_info_list.h"
#include "l10n/feature_names/activation_feature_l10n.h"
#include "shared_ui/scan_page/animation_steps.h"

namespace kestrix::mobile {
namespace {

using core::FeatureType;

// The entries are in the walkthrough's order and their percent figures are fixed constants. Each
// also carries its feature type and a lowercase name.
constexpr std::array<FeatureInfo, 7> kFeatureInfos = {{
    {"Unlocking", 56, FeatureType::unlockCatcher, "unlock_catcher"},
    {"Smartphone theft", 50, FeatureType::theftAlarm, "theft_alarm"},
    {"Hidden apps", 55, FeatureType::spywareScan, "spyware_scan"},
    {"Stolen passwords", 15, FeatureType::sarv, "data_breach_monitor"},
    {"Sharing", 12, FeatureType::sharedLoginChecker, "web_robot"},
    {"Hacking", 7, FeatureType::deviceCheck, "device_system_check"},
    {"Other", 6, FeatureType::antiSpySetup, "anti_spy_setup"},
}};

}  // namespace

QVariantList ActivationFeatures::infos(l10n::AppLocalizations* texts) const {
  // The four localisation functions are handed over together with texts, along with the image URL
  // pattern whose %1 is filled in for each feature.
  return featureInfoList(kFeatureInfos, QStringLiteral("qrc:/assets/images/activation_flow/features/%1.png"),
                         {l10n::activationTileTitle, l10n::activationTileSubtitle, l10n::activationFeatureCardTitle,
                          l10n::activationFeatureDesc},
                         texts);
}

QStringList ActivationFeatures::scanningSteps(l10n::AppLocalizations* texts) const {
  // A null catalogue yields an empty list instead of being dereferenced.
  return texts ? shared_ui::getAnimationSteps(*texts, shared_ui::AnimationSteps::activationFlow) : QStringList();
}

}  // namespace kestrix::mobile

/*
 * Provides the onboarding feature summary cards from a fixed six-entry table, expanded by
 * featureInfoList with images and catalogue texts, together with the cards' one-based analytics
 * names.
 */
#include "kestrix_mobile/in_app_onboarding/in_app_features.h"

#include <array>

#include "kestrix_core/common/feature_type.h"
#include "kestrix_mobile/activation_flow/feature_info_list.h"
#include "l10n/feature_names/in_app_feature_l10n.h"

namespace kestrix::mobile {
namespace {

using core::FeatureType;

// The array order is the card order that infos returns, and analyticsName numbers the cards from 1
// in that same order.
constexpr std::array<FeatureInfo, 6> kInAppFeatureInfos = {{
    {"Hidden", 55, FeatureType::spywareScan, "6"},
    {"Smartphone theft", 50, FeatureType::theftAlarm, "7"},
    {"Leaked passwords", 15, FeatureType::sarv, "1"},
    {"Unlocking", 56, FeatureType::unlockCatcher, "4"},
    {"Hacking", 7, FeatureType::deviceCheck, "2_ios"},
    {"Other", 6, FeatureType::antiSpySetup, "3"},
}};

}  // namespace

// The index is zero-based, so index 2 with prefix "Card" gives "Card3".
QString InAppFeatures::analyticsName(const QString& prefix, int index) { return prefix + QString::number(index + 1); }

QVariantList InAppFeatures::infos(l10n::AppLocalizations* texts) const {
  return featureInfoList(kInAppFeatureInfos, QStringLiteral("qrc:/assets/images/in_app/%1.png"),
                         {l10n::inAppTileTitle, l10n::inAppTileSubtitle, l10n::inAppFeatureCardTitle, l10n::inAppFeatureDesc},
                         texts);
}

}  // namespace kestrix::mobile

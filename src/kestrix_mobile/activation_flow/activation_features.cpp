#include "kestrix_mobile/activation_flow/activation_features.h"

#include <array>

#include "kestrix_core/common/feature_type.h"
#include "l10n/feature_names/activation_feature_l10n.h"
#include "shared_ui/scan_page/animation_steps.h"

namespace kestrix::mobile {
namespace {

using core::FeatureType;

struct FeatureInfo {
  const char* title;
  int percent;
  FeatureType feature;
  const char* image;
};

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
  QVariantList list;
  for (const FeatureInfo& info : kFeatureInfos) {
    QVariantMap entry{{QStringLiteral("title"), QString::fromLatin1(info.title)},
                      {QStringLiteral("percent"), info.percent},
                      {QStringLiteral("image"), QStringLiteral("qrc:/assets/images/activation_flow/features/%1.png")
                                                    .arg(QLatin1String(info.image))}};
    if (texts) {
      entry.insert(QStringLiteral("tileTitle"), l10n::activationTileTitle(info.feature, *texts));
      entry.insert(QStringLiteral("tileSubtitle"), l10n::activationTileSubtitle(info.feature, *texts));
      entry.insert(QStringLiteral("cardTitle"), l10n::activationFeatureCardTitle(info.feature, *texts));
      entry.insert(QStringLiteral("description"), l10n::activationFeatureDesc(info.feature, *texts));
    }
    list.append(entry);
  }
  return list;
}

QStringList ActivationFeatures::scanningSteps(l10n::AppLocalizations* texts) const {
  return texts ? shared_ui::getAnimationSteps(*texts, shared_ui::AnimationSteps::activationFlow) : QStringList();
}

}  // namespace kestrix::mobile

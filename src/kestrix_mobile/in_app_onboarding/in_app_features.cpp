#include "kestrix_mobile/in_app_onboarding/in_app_features.h"

#include <array>

#include "kestrix_core/common/feature_type.h"
#include "l10n/feature_names/in_app_feature_l10n.h"

namespace kestrix::mobile {
namespace {

using core::FeatureType;

struct FeatureInfo {
  const char* title;
  int percent;
  FeatureType feature;
  const char* image;
};

constexpr std::array<FeatureInfo, 6> kInAppFeatureInfos = {{
    {"Hidden", 55, FeatureType::spywareScan, "6"},
    {"Smartphone theft", 50, FeatureType::theftAlarm, "7"},
    {"Leaked passwords", 15, FeatureType::sarv, "1"},
    {"Unlocking", 56, FeatureType::unlockCatcher, "4"},
    {"Hacking", 7, FeatureType::deviceCheck, "2_ios"},
    {"Other", 6, FeatureType::antiSpySetup, "3"},
}};

}  // namespace

QString InAppFeatures::analyticsName(const QString& prefix, int index) { return prefix + QString::number(index + 1); }

QVariantList InAppFeatures::infos(l10n::AppLocalizations* texts) const {
  QVariantList list;
  for (const FeatureInfo& info : kInAppFeatureInfos) {
    QVariantMap entry{{QStringLiteral("title"), QString::fromLatin1(info.title)},
                      {QStringLiteral("percent"), info.percent},
                      {QStringLiteral("image"),
                       QStringLiteral("qrc:/assets/images/in_app/%1.png").arg(QLatin1String(info.image))}};
    if (texts) {
      entry.insert(QStringLiteral("tileTitle"), l10n::inAppTileTitle(info.feature, *texts));
      entry.insert(QStringLiteral("tileSubtitle"), l10n::inAppTileSubtitle(info.feature, *texts));
      entry.insert(QStringLiteral("cardTitle"), l10n::inAppFeatureCardTitle(info.feature, *texts));
      entry.insert(QStringLiteral("description"), l10n::inAppFeatureDesc(info.feature, *texts));
    }
    list.append(entry);
  }
  return list;
}

}  // namespace kestrix::mobile

/*
 * Turns a list of feature card facts into the list of maps that QML reads. Each card keeps its
 * place in the list, and an empty span gives an empty list. The title and image name are read as
 * Latin-1. The image becomes `imagePattern` with %1 filled in, so "qrc:/img/%1.png" with "scan"
 * gives "qrc:/img/scan.png".
 */
#include "kestrix_mobile/activation_flow/feature_info_list.h"

#include <QVariantMap>

namespace kestrix::mobile {

QVariantList featureInfoList(std::span<const FeatureInfo> infos, const QString& imagePattern,
                             const FeatureInfoTexts& textsOf, const l10n::AppLocalizations* texts) {
  QVariantList list;
  for (const FeatureInfo& info : infos) {
    QVariantMap entry{{QStringLiteral("title"), QString::fromLatin1(info.title)},
                      {QStringLiteral("percent"), info.percent},
                      {QStringLiteral("image"), imagePattern.arg(QLatin1String(info.image))}};
    // With no catalogue, an entry has only its title, percent and image keys.
    if (texts) {
      entry.insert(QStringLiteral("tileTitle"), textsOf.tileTitle(info.feature, *texts));
      entry.insert(QStringLiteral("tileSubtitle"), textsOf.tileSubtitle(info.feature, *texts));
      entry.insert(QStringLiteral("cardTitle"), textsOf.cardTitle(info.feature, *texts));
      entry.insert(QStringLiteral("description"), textsOf.description(info.feature, *texts));
    }
    list.append(entry);
  }
  return list;
}

}  // namespace kestrix::mobile

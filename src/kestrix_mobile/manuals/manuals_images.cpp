/*
 * Maps each of the six area names to its picture. The key set is also the list of names that the
 * guides may use.
 */
#include "kestrix_mobile/manuals/manuals_images.h"

namespace kestrix::mobile {

const QHash<QString, QString>& manualsImages() {
  // The keys must match the popup table's keys and the area names in the guide files.
  // RecommendationsProvider::readAreas throws for an area whose name is missing here.
  static const QHash<QString, QString> images = {
      {QStringLiteral("texts and calls"), QStringLiteral("assets/images/manuals/text_calls.png")},
      {QStringLiteral("device"), QStringLiteral("assets/images/manuals/secure_device.png")},
      {QStringLiteral("location"), QStringLiteral("assets/images/manuals/hide_location.png")},
      {QStringLiteral("media files"), QStringLiteral("assets/images/manuals/media_files.png")},
      {QStringLiteral("social media accounts"), QStringLiteral("assets/images/manuals/sm_accounts.png")},
      {QStringLiteral("online activity"), QStringLiteral("assets/images/manuals/online_activity.png")},
  };
  return images;
}

}  // namespace kestrix::mobile

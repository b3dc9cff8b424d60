/*
 * Appends "/adblocker" to the application identifier: "app.id" gives "app.id/adblocker".
 */
#include "platform/ad_blocker/ad_blocker_channel.h"

namespace kestrix::platform {

QString adBlockerChannelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/adblocker");
}

}  // namespace kestrix::platform

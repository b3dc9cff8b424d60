/*
 * Sends the App's wishes for system bars, orientations and status-bar colour as method calls on
 * one channel per application identifier. Each call awaits the host's answer, so host errors reach
 * the caller.
 */
#include "platform/system_chrome/system_chrome.h"

namespace kestrix::platform {

SystemChrome::SystemChrome(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString SystemChrome::channelName(const QString& applicationIdentifier) {
  // For identifier "app", the channel is "app/system_chrome"; the simulated host builds the same
  // name.
  return applicationIdentifier + QStringLiteral("/system_chrome");
}

QCoro::Task<> SystemChrome::setEdgeToEdge() {
  EncodableMap arguments;
  arguments.insert("mode", QStringLiteral("edgeToEdge"));
  co_await channel_.invokeMethod(QStringLiteral("setEnabledSystemUIMode"), arguments);
}

QCoro::Task<> SystemChrome::setPreferredOrientations(QList<DeviceOrientation> orientations) {
  EncodableList names;
  for (DeviceOrientation orientation : orientations) names.emplace_back(deviceOrientationName(orientation));
  co_await channel_.invokeMethod(QStringLiteral("setPreferredOrientations"), names);
}

QCoro::Task<> SystemChrome::setStatusBarColor(QColor color) {
  EncodableMap style;
  // The colour travels as its ARGB value widened to a 64-bit integer.
  style.insert("statusBarColor", qint64(color.rgba()));
  co_await channel_.invokeMethod(QStringLiteral("setSystemUIOverlayStyle"), style);
}

}  // namespace kestrix::platform

#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/system_chrome/device_orientation.h"

namespace kestrix::platform {

// The host's system bars and screen orientation, reached over the method channel
// "<application identifier>/system_chrome": "setEnabledSystemUIMode" ({"mode": "edgeToEdge"}),
// "setPreferredOrientations" (a list of orientation names) and "setSystemUIOverlayStyle"
// ({"statusBarColor": ARGB as an integer}). Each call throws MissingPluginException when the
// host has no such service, PlatformException when it refuses. The messenger must outlive
// this object.
class SystemChrome {
 public:
  SystemChrome(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // The App draws under the system bars; the host reports their size as safe-area insets.
  QCoro::Task<> setEdgeToEdge();
  // The orientations the screen may take; the screen turns only into one of them.
  QCoro::Task<> setPreferredOrientations(QList<DeviceOrientation> orientations);
  // The status bar's background; no other overlay value changes.
  QCoro::Task<> setStatusBarColor(QColor color);

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform

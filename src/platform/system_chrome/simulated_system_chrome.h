#pragma once

#include <QColor>
#include <QList>
#include <functional>
#include <optional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/system_chrome/device_orientation.h"

namespace kestrix::platform {

// The host's side of the system-chrome channel (see SystemChrome) on a simulated device. It
// keeps what the App asked for, and turns the screen only into an orientation the App allows
// (any while it has named none). `onOrientationChanged` hears every turn. Lives on the
// messenger's thread, which must outlive it.
class SimulatedSystemChrome {
 public:
  SimulatedSystemChrome(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                        std::function<void(DeviceOrientation)> onOrientationChanged = {});
  ~SimulatedSystemChrome();
  SimulatedSystemChrome(const SimulatedSystemChrome&) = delete;
  SimulatedSystemChrome& operator=(const SimulatedSystemChrome&) = delete;

  // The user turns the phone: the screen follows when the App allows `orientation`.
  // Answers the orientation the screen has afterwards.
  DeviceOrientation rotate(DeviceOrientation orientation);

  DeviceOrientation orientation() const { return orientation_; }
  bool isEdgeToEdge() const { return edgeToEdge_; }
  const QList<DeviceOrientation>& preferredOrientations() const { return preferred_; }
  std::optional<QColor> statusBarColor() const { return statusBarColor_; }

 private:
  EncodableValue answer(const MethodCall& call);
  bool allows(DeviceOrientation orientation) const;
  void turnTo(DeviceOrientation orientation);

  MethodChannel channel_;
  std::function<void(DeviceOrientation)> onOrientationChanged_;
  DeviceOrientation orientation_ = DeviceOrientation::portraitUp;
  bool edgeToEdge_ = false;
  QList<DeviceOrientation> preferred_;
  std::optional<QColor> statusBarColor_;
};

}  // namespace kestrix::platform

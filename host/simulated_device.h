#pragma once

#include <QString>
#include <memory>

#include "platform/channels/event_sink.h"
#include "platform/channels/method_channel.h"
#include "platform/device_lock/simulated_device_lock.h"

namespace kestrix::platform {
class EngineBinding;
}

namespace kestrix::host {

class LinkStreamHandler;

// The simulated phone around the App: the host's side of the app channel, of the deep-link
// event channel, of the universal-link channels and of the device-lock channel, and the
// device's lock and foreground state.
class SimulatedDevice {
 public:
  // The app channel is "<application identifier>/channel"; `launchLink` answers "initialLink"
  // (empty: the app was not launched by a link) and `universalLink` answers the
  // universal-link service's "getInitialLink" (empty: not launched by a universal link).
  SimulatedDevice(platform::BinaryMessenger& hostMessenger, platform::EngineBinding& binding,
                  const QString& applicationIdentifier, QString launchLink, QString universalLink);
  ~SimulatedDevice();

  // Locking goes through inactive to paused and tells the App "deviceLocked"; unlocking
  // resumes. Going to the background and back works the same without the lock call.
  void lock();
  void unlock();
  void sendToBackground();
  void bringToForeground();

  // Sends a link to the App as the deep-link channel's next event; false when the App is
  // not listening.
  bool deliverLink(const QString& link);
  // Sends a link to the App as the universal-link channel's next event; false when the App
  // is not listening.
  bool deliverUniversalLink(const QString& link);

  bool isLocked() const { return locked_; }

 private:
  void goAway();

  platform::EngineBinding& binding_;
  platform::MethodChannel appChannel_;
  platform::MethodChannel uniLinksChannel_;
  std::shared_ptr<LinkStreamHandler> deepLinks_;
  std::shared_ptr<LinkStreamHandler> universalLinks_;
  // The App asks whether the screen is locked and sends itself to the background.
  platform::SimulatedDeviceLock deviceLock_;
  bool locked_ = false;
  bool away_ = false;
};

}  // namespace kestrix::host

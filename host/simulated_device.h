#pragma once

#include <QString>
#include <memory>

#include "platform/channels/event_sink.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {
class EngineBinding;
}

namespace kestrix::host {

class DeepLinkStreamHandler;

// The simulated phone around the App: the host's side of the app channel and of the
// deep-link event channel, and the device's lock and foreground state.
class SimulatedDevice {
 public:
  // `appChannelName` is "<application identifier>/channel"; `launchLink` answers
  // "initialLink" (empty: the app was not launched by a link).
  SimulatedDevice(platform::BinaryMessenger& hostMessenger, platform::EngineBinding& binding,
                  QString appChannelName, QString launchLink);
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

  bool isLocked() const { return locked_; }

 private:
  void goAway();

  platform::EngineBinding& binding_;
  platform::MethodChannel appChannel_;
  std::shared_ptr<DeepLinkStreamHandler> deepLinks_;
  bool locked_ = false;
  bool away_ = false;
};

}  // namespace kestrix::host

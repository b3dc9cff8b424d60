#pragma once

#include <QQmlEngine>
#include <QQuickView>
#include <memory>

#include <qcoro/qcorotask.h>

#include "host_options.h"
#include "platform/channels/local_messenger_pair.h"

namespace kestrix::platform {
class EngineBinding;
class SecureStore;
}  // namespace kestrix::platform

namespace kestrix::host {

class LifecycleFeed;

// Plays the phone's host application: owns the engine, the phone-sized window, the native
// side of the channels and the device's keychain, creates the engine binding and starts the
// App through its entry point.
class HostShell {
 public:
  explicit HostShell(HostOptions options);
  ~HostShell();

  // Starts the App; quits the application with a non-zero status when the App finishes
  // start-up without having shown its window.
  QCoro::Task<> start();

 private:
  QCoro::Task<std::unique_ptr<platform::SecureStore>> openSecureStore();
  void registerPlugins();
  void showRoot(const QUrl& rootComponent);
  void quitAfterFirstFrame();

  HostOptions options_;
  QQmlEngine engine_;
  QQuickView view_;
  platform::LocalMessengerPair messengers_;
  std::unique_ptr<platform::SecureStore> secureStore_;
  std::unique_ptr<platform::EngineBinding> binding_;
  std::unique_ptr<LifecycleFeed> lifecycleFeed_;  // goes before the binding it feeds
};

}  // namespace kestrix::host

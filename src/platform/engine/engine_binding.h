#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "platform/lifecycle/app_lifecycle_state.h"

class QQmlEngine;

namespace kestrix::platform {

class BinaryMessenger;
class LifecycleObserver;
class SecureStore;
class StartUpTrace;

// What the host hands to the App: the QML engine, the App's end of the channels, the
// keychain, the data directory, the way to put the App's root screen on the host's window, and the
// lifecycle states of the application. The host creates exactly one.
class EngineBinding : public QObject {
  Q_OBJECT
 public:
  struct Setup {
    QQmlEngine* qmlEngine = nullptr;
    BinaryMessenger* messenger = nullptr;
    // The device's keychain, or an in-memory store where the host has none.
    SecureStore* secureStore = nullptr;
    QString dataDirectory;
    // Shows the given QML root component in the host's window.
    std::function<void(const QUrl& rootComponent)> showRoot;
    // Where the App times its start-up steps; none when the host keeps no trace.
    std::shared_ptr<StartUpTrace> startUpTrace;
  };

  explicit EngineBinding(Setup setup, QObject* parent = nullptr);
  ~EngineBinding() override;

  // The binding the host created; throws when there is none.
  static EngineBinding& instance();
  static bool exists();

  QQmlEngine& qmlEngine() const { return *setup_.qmlEngine; }
  BinaryMessenger& messenger() const { return *setup_.messenger; }
  SecureStore& secureStore() const { return *setup_.secureStore; }
  const QString& dataDirectory() const { return setup_.dataDirectory; }
  std::shared_ptr<StartUpTrace> startUpTrace() const { return setup_.startUpTrace; }

  // Puts the App's root screen on the host's window.
  void runApp(const QUrl& rootComponent);
  bool hasRunApp() const { return hasRunApp_; }

  void addObserver(LifecycleObserver* observer);
  void removeObserver(LifecycleObserver* observer);

  // Called by the host: records the state and tells every observer, in registration order.
  void handleAppLifecycleStateChanged(AppLifecycleState state);
  AppLifecycleState lifecycleState() const { return lifecycleState_; }

 private:
  Setup setup_;
  bool hasRunApp_ = false;
  AppLifecycleState lifecycleState_ = AppLifecycleState::resumed;
  std::vector<LifecycleObserver*> observers_;
};

}  // namespace kestrix::platform

#pragma once

#include <QObject>
#include <QWindow>

#include "platform/lifecycle/app_lifecycle_state.h"

namespace kestrix::platform {
class EngineBinding;
}

namespace kestrix::host {

// Turns what happens to the host's window into application lifecycle states: minimised or
// hidden -> inactive, then paused; shown again -> resumed. Focus changes are ignored.
class LifecycleFeed : public QObject {
  Q_OBJECT
 public:
  LifecycleFeed(QWindow& window, platform::EngineBinding& binding);

 private:
  void onVisibilityChanged(QWindow::Visibility visibility);
  void report(platform::AppLifecycleState state);

  platform::EngineBinding& binding_;
  bool paused_ = false;
};

}  // namespace kestrix::host

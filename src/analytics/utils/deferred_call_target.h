#pragma once

#include <QObject>
#include <functional>

namespace kestrix::analytics {

// Runs callbacks from the event loop after the work already queued there: each call is
// posted with low priority, so a burst of queued continuations runs first. Callbacks still
// pending when the target is destroyed are dropped.
class DeferredCallTarget : public QObject {
 public:
  using QObject::QObject;

  void post(std::function<void()> callback);

 protected:
  bool event(QEvent* event) override;
};

}  // namespace kestrix::analytics

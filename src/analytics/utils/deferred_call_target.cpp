/*
 * Delivers posted callbacks through Qt's event queue. Each callback is wrapped in an event of a
 * custom type and then run by the target's event handler, on the thread the target lives in.
 */
#include "analytics/utils/deferred_call_target.h"

#include <QCoreApplication>
#include <QEvent>

namespace kestrix::analytics {
namespace {

class DeferredCallEvent : public QEvent {
 public:
  static QEvent::Type eventType() {
    // Registered once, on first use, so every deferred call shares one event type id.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
  }

  explicit DeferredCallEvent(std::function<void()> callback)
      : QEvent(eventType()), callback(std::move(callback)) {}

  std::function<void()> callback;
};

}  // namespace

void DeferredCallTarget::post(std::function<void()> callback) {
  QCoreApplication::postEvent(this, new DeferredCallEvent(std::move(callback)),
                              Qt::LowEventPriority);
}

bool DeferredCallTarget::event(QEvent* event) {
  // Other events go to QObject's handling, so the target still behaves as an ordinary QObject.
  if (event->type() != DeferredCallEvent::eventType()) return QObject::event(event);
  static_cast<DeferredCallEvent*>(event)->callback();
  return true;
}

}  // namespace kestrix::analytics

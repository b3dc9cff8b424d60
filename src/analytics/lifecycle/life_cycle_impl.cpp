/*
 * Holds a pointer to a broadcast of lifecycle states and passes each mapped status to a listener.
 */
#include "analytics/lifecycle/life_cycle_impl.h"

#include "platform/lifecycle/application_state_observer.h"

namespace kestrix::analytics {

LifeCycleImpl::LifeCycleImpl(platform::Broadcast<platform::AppLifecycleState>& states)
    : states_(&states) {}

std::shared_ptr<LifeCycle> LifeCycleImpl::lifecycle() {
  // A function-local static is built once, on the first call, and shared by every later caller; it
  // keeps the address of the observer's stream.
  static const auto instance =
      std::make_shared<LifeCycleImpl>(platform::applicationStateObserver().stream());
  return instance;
}

platform::Subscription LifeCycleImpl::listen(QObject* context,
                                             std::function<void(AppStatus)> onStatus) {
  return states_->listen(context,
                         [onStatus = std::move(onStatus)](platform::AppLifecycleState state) {
                           // States that appLifecycleStateFor maps to nothing, such as hidden, are
                           // dropped here and never reach onStatus.
                           if (const auto status = appStatusFor(state)) onStatus(*status);
                         });
}

}  // namespace kestrix::analytics

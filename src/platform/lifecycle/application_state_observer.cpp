/*
 * Supplies the one process-wide observer, a function-local static built on the first call.
 */
#include "platform/lifecycle/application_state_observer.h"

namespace kestrix::platform {

ApplicationStateObserver& applicationStateObserver() {
  static ApplicationStateObserver observer;
  return observer;
}

}  // namespace kestrix::platform

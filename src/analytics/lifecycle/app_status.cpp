/*
 * Turns a platform lifecycle state into an analytics app status, or into nothing for states that
 * have none.
 */
#include "analytics/lifecycle/app_status.h"

namespace kestrix::analytics {

std::optional<AppStatus> appStatusFor(platform::AppLifecycleState state) {
  switch (state) {
    case platform::AppLifecycleState::resumed:
      return AppStatus::foreground;
    case platform::AppLifecycleState::inactive:
    case platform::AppLifecycleState::paused:
      return AppStatus::background;
    // Hidden and detached break out of the switch, so the caller gets nullopt and reports no
    // status for them.
    case platform::AppLifecycleState::hidden:
    case platform::AppLifecycleState::detached:
      break;
  }
  return std::nullopt;
}

}  // namespace kestrix::analytics

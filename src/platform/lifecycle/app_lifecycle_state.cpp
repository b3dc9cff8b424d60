/*
 * Gives each lifecycle state the lowercase name of its enumerator, for logs and messages.
 */
#include "platform/lifecycle/app_lifecycle_state.h"

namespace kestrix::platform {

QString lifecycleStateName(AppLifecycleState state) {
  switch (state) {
    case AppLifecycleState::resumed: return QStringLiteral("resumed");
    case AppLifecycleState::inactive: return QStringLiteral("inactive");
    case AppLifecycleState::hidden: return QStringLiteral("hidden");
    case AppLifecycleState::paused: return QStringLiteral("paused");
    case AppLifecycleState::detached: return QStringLiteral("detached");
  }
  // Reached only for a value matching none of the five cases, such as an integer cast to the enum.
  return QStringLiteral("unknown");
}

}  // namespace kestrix::platform

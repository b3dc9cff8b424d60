#pragma once

#include <QString>

namespace kestrix::platform {

// The application's lifecycle states, as the host reports them.
enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

QString lifecycleStateName(AppLifecycleState state);

}  // namespace kestrix::platform

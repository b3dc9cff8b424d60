#pragma once

#include <optional>

#include "platform/lifecycle/app_lifecycle_state.h"

namespace kestrix::analytics {

// Whether the app is in front of the user.
enum class AppStatus { foreground = 0, background = 1 };

// resumed gives foreground; inactive and paused give background; the others give nothing.
std::optional<AppStatus> appStatusFor(platform::AppLifecycleState state);

}  // namespace kestrix::analytics

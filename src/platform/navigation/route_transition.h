#pragma once

#include <chrono>

namespace kestrix::platform {

// How a route comes and goes: its opacity runs from 0 to 1 over `forward` when it is pushed
// and from 1 to 0 over `reverse` when it is popped. A zero duration shows or drops it at once.
struct RouteTransition {
  std::chrono::milliseconds forward{0};
  std::chrono::milliseconds reverse{0};
};

}  // namespace kestrix::platform

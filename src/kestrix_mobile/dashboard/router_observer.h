#pragma once

#include "platform/navigation/route_observer.h"

namespace kestrix::mobile {

// Writes every change of the application navigator's history to the debug log by route
// name (a route without a name prints "null"): "Router: route pushed: <name>", "Router: route
// popped : <name>", "Router: route removed : <name>", "Router: oldRoute : <old> was replaced
// by <new>". Sends no analytics.
class RouterObserver final : public platform::RouteObserver {
 public:
  void didPush(const platform::Route& route, const platform::Route* previousRoute) override;
  void didPop(const platform::Route& route, const platform::Route* previousRoute) override;
  void didRemove(const platform::Route& route, const platform::Route* previousRoute) override;
  void didReplace(const platform::Route& newRoute, const platform::Route& oldRoute) override;
};

}  // namespace kestrix::mobile

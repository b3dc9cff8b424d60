#pragma once

#include <QPointer>
#include <vector>

#include "platform/navigation/route.h"
#include "platform/navigation/route_observer.h"

namespace kestrix::mobile {

class RouteAware;

// The route observer of the first-screen flow's navigator. It tells subscribed screens when
// page routes (opaque ones; dialogs and sheets do not count) are pushed over or popped off
// theirs, and sends nothing to analytics: route changes are not reported.
class AnalyticsRouteObserver : public platform::RouteObserver {
 public:
  // Subscribes `aware` to `route` and tells it didPush(); a second subscription to the same
  // route does nothing.
  void subscribe(RouteAware* aware, const platform::Route& route);
  // Ends every subscription of `aware`.
  void unsubscribe(RouteAware* aware);

  void didPush(const platform::Route& route, const platform::Route* previousRoute) override;
  void didPop(const platform::Route& route, const platform::Route* previousRoute) override;

 private:
  struct Subscription {
    QPointer<const platform::Route> route;
    RouteAware* aware;
  };

  static bool isPageRoute(const platform::Route* route);
  // The screens subscribed to `route`, in subscription order.
  std::vector<RouteAware*> subscribersOf(const platform::Route* route);

  std::vector<Subscription> subscriptions_;
};

}  // namespace kestrix::mobile

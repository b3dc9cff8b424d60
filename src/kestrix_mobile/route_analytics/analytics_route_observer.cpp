/*
 * Keeps a list of (route, screen) subscriptions and turns the navigator's push and pop callbacks
 * into RouteAware calls on the screens subscribed to the routes involved. Each subscription holds
 * its route through a QPointer, so a destroyed route reads as null and its subscriptions are
 * dropped the next time subscribersOf runs. Both callbacks act only when both routes are opaque
 * page routes.
 */
#include "kestrix_mobile/route_analytics/analytics_route_observer.h"

#include <algorithm>

#include "kestrix_mobile/route_analytics/route_aware.h"

namespace kestrix::mobile {

void AnalyticsRouteObserver::subscribe(RouteAware* aware, const platform::Route& route) {
  // subscribersOf also prunes dead routes, so the duplicate check never matches a subscription
  // whose route is gone.
  const std::vector<RouteAware*> current = subscribersOf(&route);
  if (std::find(current.begin(), current.end(), aware) != current.end()) return;
  subscriptions_.push_back({QPointer<const platform::Route>(&route), aware});
  aware->didPush();
}

void AnalyticsRouteObserver::unsubscribe(RouteAware* aware) {
  // Removes the screen's subscriptions on every route at once, not just one.
  std::erase_if(subscriptions_, [aware](const Subscription& s) { return s.aware == aware; });
}

void AnalyticsRouteObserver::didPush(const platform::Route& route, const platform::Route* previousRoute) {
  // A push with no previous route, or one involving a dialog or sheet, tells nobody.
  if (!isPageRoute(&route) || !isPageRoute(previousRoute)) return;
  for (RouteAware* aware : subscribersOf(previousRoute)) aware->didPushNext();
}

void AnalyticsRouteObserver::didPop(const platform::Route& route, const platform::Route* previousRoute) {
  if (!isPageRoute(&route) || !isPageRoute(previousRoute)) return;
  for (RouteAware* aware : subscribersOf(previousRoute)) aware->didPopNext();
  // Here previousRoute is the page that shows again, so it hears didPopNext before the popped
  // route's own subscribers hear didPop. The loops walk a returned copy, so a callback that
  // unsubscribes changes subscriptions_ without disturbing the loop.
  for (RouteAware* aware : subscribersOf(&route)) aware->didPop();
}

bool AnalyticsRouteObserver::isPageRoute(const platform::Route* route) {
  return route && route->options().opaque;
}

std::vector<RouteAware*> AnalyticsRouteObserver::subscribersOf(const platform::Route* route) {
  // Routes that are gone end their subscriptions, so a new route at the same address
  // inherits none.
  std::erase_if(subscriptions_, [](const Subscription& s) { return s.route.isNull(); });
  std::vector<RouteAware*> found;
  for (const Subscription& s : subscriptions_) {
    if (s.route == route) found.push_back(s.aware);
  }
  return found;
}

}  // namespace kestrix::mobile

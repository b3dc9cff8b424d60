#pragma once

namespace kestrix::mobile {

// A screen that wants to know when its page route comes and goes or is covered by another
// page; it subscribes to an AnalyticsRouteObserver and unsubscribes before it goes away.
class RouteAware {
 public:
  virtual ~RouteAware() = default;

  // Its route was pushed (told at once when subscribing).
  virtual void didPush() {}
  // Its route was popped.
  virtual void didPop() {}
  // A page was pushed over its route.
  virtual void didPushNext() {}
  // The page over its route was popped: it shows again.
  virtual void didPopNext() {}
};

}  // namespace kestrix::mobile

#pragma once

namespace kestrix::platform {

class Route;

// Told of every change of a navigator's history, after the change, in the order of the
// changes. `previousRoute` is the route below (null when there is none). Route analytics and
// the crash reporter's navigation breadcrumbs listen here.
class RouteObserver {
 public:
  virtual ~RouteObserver() = default;

  virtual void didPush(const Route& /*route*/, const Route* /*previousRoute*/) {}
  virtual void didPop(const Route& /*route*/, const Route* /*previousRoute*/) {}
  virtual void didRemove(const Route& /*route*/, const Route* /*previousRoute*/) {}
  virtual void didReplace(const Route& /*newRoute*/, const Route& /*oldRoute*/) {}
};

}  // namespace kestrix::platform

#pragma once

#include <QString>

#include "platform/navigation/route_observer.h"

namespace kestrix::mobile {

// The crash reporter's navigator observer: every change of the navigator's history becomes a
// breadcrumb ("Navigation didPush: ProgressView (from LoginRootPage)"), so a later crash
// report shows the screens that led to it. Unnamed routes read as "(unnamed)".
class NavigationBreadcrumbs : public platform::RouteObserver {
 public:
  void didPush(const platform::Route& route, const platform::Route* previousRoute) override;
  void didPop(const platform::Route& route, const platform::Route* previousRoute) override;
  void didRemove(const platform::Route& route, const platform::Route* previousRoute) override;
  void didReplace(const platform::Route& newRoute, const platform::Route& oldRoute) override;

 private:
  static void record(const QString& change, const platform::Route& route, const platform::Route* other);
};

}  // namespace kestrix::mobile

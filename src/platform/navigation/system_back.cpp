#include "platform/navigation/system_back.h"

#include <QQuickItem>
#include <algorithm>
#include <functional>

#include "platform/navigation/navigation_error.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"

namespace kestrix::platform {
namespace {

Navigator* navigatorOf(const Route& route) { return qobject_cast<Navigator*>(route.parent()); }

// The route of the next navigator out whose page holds `navigator`, or null.
Route* holderOf(Navigator& navigator) {
  Navigator* outer = Navigator::of(navigator.parentItem());
  return outer ? outer->routeOf(&navigator) : nullptr;
}

// What is drawn on top under a root: the topmost route, and an overlay drawn above it (a
// bar in a navigator's overlay layer), if any.
struct TopSurface {
  Route* route = nullptr;
  QQuickItem* overlay = nullptr;
};

TopSurface topSurface(QQuickItem& root) {
  TopSurface top;
  const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    Route* framed = Route::framedBy(*item);
    if (framed && !framed->isActive()) return;
    auto* navigator = qobject_cast<Navigator*>(item->parentItem());
    if (navigator && navigator->showsOverlay(item)) {
      top.overlay = item;
      return;
    }
    // Painting order: children of negative z under their parent, siblings by z, those of
    // one z in the order they were added.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto above =
        std::find_if(children.begin(), children.end(), [](const QQuickItem* child) { return child->z() >= 0; });
    std::for_each(children.begin(), above, visit);
    if (framed) top = {framed, nullptr};
    std::for_each(above, children.end(), visit);
  };
  visit(&root);
  return top;
}

}  // namespace

Route* SystemBack::topmostRoute(QQuickItem& root) { return topSurface(root).route; }

void SystemBack::goBack(QQuickItem& root) {
  const TopSurface top = topSurface(root);
  if (top.overlay) {
    qobject_cast<Navigator*>(top.overlay->parentItem())->closeOverlay(top.overlay);
    return;
  }
  // From the topmost route out: a route that is the last of its navigator hands back to the
  // route whose page holds that navigator. The first route with a surface in its local
  // history closes that surface instead of leaving.
  for (Route* route = top.route; route;) {
    if (route->popLocalHistory()) return;
    Navigator* navigator = navigatorOf(*route);
    if (!navigator) break;
    if (!navigator->canPop()) {
      route = holderOf(*navigator);
      continue;
    }
    if (!route->willPop()) throw NavigationError(QStringLiteral("Route \"%1\" refuses to go back").arg(route->name()));
    const Route::Options& options = route->options();
    if (!options.opaque && !options.barrierDismissible) {
      throw NavigationError(QStringLiteral("Route \"%1\" cannot be dismissed").arg(route->name()));
    }
    navigator->removeRoute(route);
    return;
  }
  throw NavigationError(QStringLiteral("Nothing to go back from"));
}

}  // namespace kestrix::platform

/*
 * Maps route names to factories: addPage wraps a page in a factory that calls getRoute, and build
 * runs the factory found for the settings' name, turning an unknown name or a null route into a
 * NavigationError.
 */
#include "platform/navigation/route_table.h"

#include "platform/navigation/navigation_error.h"
#include "platform/navigation/page_route_factory.h"

namespace kestrix::platform {

// QHash::insert replaces any factory already under that name.
void RouteTable::add(const QString& name, RouteFactory factory) { factories_.insert(name, std::move(factory)); }

void RouteTable::addPage(const QString& name, RoutePage page) {
  add(name, [page](const RouteSettings& settings) { return getRoute(page, settings.name, settings.arguments); });
}

std::unique_ptr<Route> RouteTable::build(const RouteSettings& settings) const {
  const auto found = factories_.constFind(settings.name);
  if (found == factories_.cend()) throw NavigationError(QStringLiteral("Unknown route \"%1\"").arg(settings.name));
  auto route = (*found)(settings);
  if (!route) throw NavigationError(QStringLiteral("Route \"%1\" built no route").arg(settings.name));
  return route;
}

}  // namespace kestrix::platform

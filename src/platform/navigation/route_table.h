#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "platform/navigation/route.h"
#include "platform/navigation/route_page.h"
#include "platform/navigation/route_settings.h"

namespace kestrix::platform {

// Builds a route for named-route pushes; the settings carry the name and the arguments.
using RouteFactory = std::function<std::unique_ptr<Route>(const RouteSettings& settings)>;

// A navigator's named routes.
class RouteTable {
 public:
  // Adds or replaces the route of that name.
  void add(const QString& name, RouteFactory factory);
  // The shared fade route (`getRoute`) around `page`.
  void addPage(const QString& name, RoutePage page);

  bool contains(const QString& name) const { return factories_.contains(name); }

  // Throws NavigationError for an unknown name.
  std::unique_ptr<Route> build(const RouteSettings& settings) const;

 private:
  QHash<QString, RouteFactory> factories_;
};

}  // namespace kestrix::platform

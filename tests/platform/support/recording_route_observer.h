#pragma once

#include <QStringList>

#include "platform/navigation/route.h"
#include "platform/navigation/route_observer.h"

// Writes every history change it is told of as one line: "push b (a)", "pop b (a)",
// "remove a (null)", "replace a by b".
class RecordingRouteObserver : public kestrix::platform::RouteObserver {
 public:
  using Route = kestrix::platform::Route;

  QStringList events;

  void didPush(const Route& route, const Route* previous) override { record("push", route, previous); }
  void didPop(const Route& route, const Route* previous) override { record("pop", route, previous); }
  void didRemove(const Route& route, const Route* previous) override { record("remove", route, previous); }
  void didReplace(const Route& newRoute, const Route& oldRoute) override {
    events << QStringLiteral("replace %1 by %2").arg(oldRoute.name(), newRoute.name());
  }

 private:
  void record(const char* what, const Route& route, const Route* previous) {
    events << QStringLiteral("%1 %2 (%3)").arg(QLatin1String(what), route.name(),
                                               previous ? previous->name() : QStringLiteral("null"));
  }
};

/*
 * Logs navigator history changes under the kestrix.router category, naming each route or printing
 * "null" for an unnamed one. The previous route passed to push, pop and remove is not used.
 */
#include "kestrix_mobile/dashboard/router_observer.h"

#include <QLoggingCategory>

#include "platform/navigation/route.h"

namespace kestrix::mobile {
namespace {

Q_LOGGING_CATEGORY(lcRouter, "kestrix.router")

QString nameOf(const platform::Route& route) {
  // Both a null and an empty name print "null".
  return route.name().isEmpty() ? QStringLiteral("null") : route.name();
}

}  // namespace

void RouterObserver::didPush(const platform::Route& route, const platform::Route*) {
  // The text is concatenated first, and noquote keeps the log from wrapping that single string in
  // quotes.
  qCDebug(lcRouter).noquote() << "Router: route pushed: " + nameOf(route);
}

void RouterObserver::didPop(const platform::Route& route, const platform::Route*) {
  qCDebug(lcRouter).noquote() << "Router: route popped : " + nameOf(route);
}

void RouterObserver::didRemove(const platform::Route& route, const platform::Route*) {
  qCDebug(lcRouter).noquote() << "Router: route removed : " + nameOf(route);
}

void RouterObserver::didReplace(const platform::Route& newRoute, const platform::Route& oldRoute) {
  qCDebug(lcRouter).noquote() << "Router: oldRoute : " + nameOf(oldRoute) + " was replaced by " + nameOf(newRoute);
}

}  // namespace kestrix::mobile

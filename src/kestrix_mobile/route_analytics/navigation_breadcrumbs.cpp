/*
 * Turns each of the four navigator history callbacks into one crash-reporter breadcrumb that names
 * the changed route and, when given, the other route involved. Nothing is recorded while no crash
 * reporter is active.
 */
#include "kestrix_mobile/route_analytics/navigation_breadcrumbs.h"

#include "platform/async/detach.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/crash_reporter.h"
#include "platform/navigation/route.h"

namespace kestrix::mobile {
namespace {

QString nameOf(const platform::Route& route) {
  // An empty name becomes "(unnamed)", so a breadcrumb never shows a blank gap.
  return route.name().isEmpty() ? QStringLiteral("(unnamed)") : route.name();
}

}  // namespace

void NavigationBreadcrumbs::didPush(const platform::Route& route, const platform::Route* previousRoute) {
  record(QStringLiteral("didPush"), route, previousRoute);
}

void NavigationBreadcrumbs::didPop(const platform::Route& route, const platform::Route* previousRoute) {
  record(QStringLiteral("didPop"), route, previousRoute);
}

void NavigationBreadcrumbs::didRemove(const platform::Route& route, const platform::Route* previousRoute) {
  record(QStringLiteral("didRemove"), route, previousRoute);
}

void NavigationBreadcrumbs::didReplace(const platform::Route& newRoute, const platform::Route& oldRoute) {
  // The replaced route is reported as the "from" route, e.g. replacing A by B gives "Navigation
  // didReplace: B (from A)".
  record(QStringLiteral("didReplace"), newRoute, &oldRoute);
}

void NavigationBreadcrumbs::record(const QString& change, const platform::Route& route,
                                   const platform::Route* other) {
  const auto reporter = platform::activeCrashReporter();
  // No active reporter means the change is dropped, not queued.
  if (!reporter) return;
  QString message = QStringLiteral("Navigation %1: %2").arg(change, nameOf(route));
  if (other) message += QStringLiteral(" (from %1)").arg(nameOf(*other));
  // The breadcrumb's result is handed to detach with a label instead of being waited on here.
  detach(reporter->addBreadcrumb(message), QStringLiteral("navigation breadcrumb"));
}

}  // namespace kestrix::mobile

/*
 * Drives QML screen functions from C++ coroutines. One helper calls a named function on the QML
 * object with the context item, plus one argument for the tutorial, and takes the returned
 * QVariant as a route. A second helper waits for that route's completed signal. For the permission
 * sheet, the route is also removed from its navigator when the close signal completes.
 */
#include "kestrix_mobile/spy_cam_detector/qml_spy_cam_detector_screens.h"

#include <QQuickItem>

#include <qcoro/qcorosignal.h>

#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"

namespace kestrix::mobile {
namespace {

// Calls `function` of `screens`; the route it pushed, or null.
QPointer<platform::Route> open(QObject* screens, const char* function, QQuickItem* context,
                               const QVariant& argument = {}) {
  if (!screens) return nullptr;
  QVariant route;
  // The two-argument call is made only when an argument is given, so openTutorial is called with
  // two arguments and the other functions with one.
  const bool called =
      argument.isValid()
          ? QMetaObject::invokeMethod(screens, function, Q_RETURN_ARG(QVariant, route),
                                      Q_ARG(QVariant, QVariant::fromValue(context)), Q_ARG(QVariant, argument))
          : QMetaObject::invokeMethod(screens, function, Q_RETURN_ARG(QVariant, route),
                                      Q_ARG(QVariant, QVariant::fromValue(context)));
  if (!called) qWarning("SpyCamDetectorScreens has no function %s", function);
  // A failed call or a return that is not a route leaves an empty value, which yields null.
  return route.value<platform::Route*>();
}

// The result the route completes with; null when it is gone already.
QCoro::Task<QVariant> completion(QPointer<platform::Route> route) {
  // Only an active route is awaited, so a missing or finished route answers at once with an empty
  // result.
  if (!route || !route->isActive()) co_return QVariant();
  const QVariant result = co_await qCoro(route.data(), &platform::Route::completed);
  co_return result;
}

}  // namespace

QCoro::Task<QVariant> QmlSpyCamDetectorScreens::showTutorial(QQuickItem* context, bool fromTutorialButton) {
  return completion(open(screens_, "openTutorial", context, fromTutorialButton));
}

QCoro::Task<> QmlSpyCamDetectorScreens::showPermissionSheet(QQuickItem* context,
                                                            platform::CompletionSignal& closeRequest) {
  QPointer<platform::Route> route = open(screens_, "openPermissionSheet", context);
  if (route) QObject::connect(&closeRequest, &platform::CompletionSignal::completed, route.data(), [route] {
    // The route is checked again here because it can be gone before closeRequest fires; using it
    // as the connection's context also ends the connection when it is destroyed.
    auto* navigator = route && route->page() ? platform::Navigator::of(route->page()) : nullptr;
    if (navigator) navigator->removeRoute(route.data());
  });
  co_await completion(route);
}

QCoro::Task<> QmlSpyCamDetectorScreens::showPage(QQuickItem* context) {
  co_await completion(open(screens_, "openPage", context));
}

}  // namespace kestrix::mobile

/*
 * Builds the application's shared page route by filling in the transition durations and the
 * gradient background as its options.
 */
#include "platform/navigation/page_route_factory.h"

namespace kestrix::platform {

QUrl pageRouteBackground() { return QUrl(QStringLiteral("qrc:/Kestrix/Navigation/GradientBackground.qml")); }

std::unique_ptr<Route> getRoute(RoutePage page, const QString& name, const QVariant& arguments) {
  Route::Options options;
  // The same 400 ms is used for coming in and for leaving. Opacity, modality and barrier keep the
  // Options defaults.
  options.transition = {kPageRouteTransition, kPageRouteTransition};
  options.background = pageRouteBackground();
  return std::make_unique<Route>(RouteSettings{name, arguments}, std::move(page), std::move(options));
}

}  // namespace kestrix::platform

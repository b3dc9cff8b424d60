/*
 * Builds the navigator routes of the kit's modal surfaces through one helper that makes a
 * non-opaque modal route using the same duration in and out. The public methods only choose the
 * route name, the transition, the barrier colour, and whether a tap on the barrier dismisses the
 * route.
 */
#include "shared_ui/dialogs/dialog_routes.h"

namespace kestrix::shared_ui {
namespace {

using platform::Route;

std::unique_ptr<Route> modalRoute(platform::RoutePage page, const QString& name, const QVariantMap& arguments,
                                  std::chrono::milliseconds transition, QColor barrier, bool dismissible) {
  Route::Options options;
  options.transition = {transition, transition};
  options.opaque = false;
  options.modal = true;
  options.barrierColor = barrier;
  options.barrierDismissible = dismissible;
  return std::make_unique<Route>(platform::RouteSettings{name, arguments}, std::move(page), options);
}

}  // namespace

QColor DialogRoutes::barrierColor() { return QColor::fromRgbF(0, 0, 0, 0.54f); }

std::unique_ptr<Route> DialogRoutes::alertDialog(platform::RoutePage page, const QString& popupName,
                                                 const QVariantMap& arguments) {
  return modalRoute(std::move(page), popupName, arguments, kAlertTransition, barrierColor(), true);
}

std::unique_ptr<Route> DialogRoutes::bottomSheet(platform::RoutePage page, const QVariantMap& arguments) {
  return modalRoute(std::move(page), QStringLiteral("ModalBottomSheet"), arguments, kSheetTransition, barrierColor(),
                    true);
}

// With no transition and a transparent, non-dismissible barrier, the blocking page appears at
// once, shows no tint, and takes taps until code removes it.
std::unique_ptr<Route> DialogRoutes::blockingPage(platform::RoutePage page) {
  return modalRoute(std::move(page), QStringLiteral("DisableScreen"), {}, std::chrono::milliseconds(0),
                    Qt::transparent, false);
}

std::unique_ptr<Route> DialogRoutes::customDialog(platform::RoutePage page, const QVariantMap& arguments,
                                                  bool blurred) {
  // Without blur, the custom dialog matches an alert dialog with a 150 ms transition and the 54 %
  // barrier; only its route name differs.
  if (!blurred) return modalRoute(std::move(page), QStringLiteral("CustomDialog"), arguments, kAlertTransition,
                                  barrierColor(), true);
  return modalRoute(std::move(page), QStringLiteral("CustomDialog"), arguments, kCustomTransition, Qt::transparent,
                    true);
}

}  // namespace kestrix::shared_ui

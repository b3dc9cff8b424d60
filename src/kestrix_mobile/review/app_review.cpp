/*
 * Drives the rating flow from QML. backPressed reports the exit and, while the dashboard
 * repository says a review is needed, records the date and pushes the rating dialog. send decides
 * from the rating whether the store-review dialog follows, and leaveReview opens the store
 * listing.
 */
#include "kestrix_mobile/review/app_review.h"

#include <QUrl>

#include "kestrix_core/config/product_facades.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/navigation/navigator.h"
#include "shared_ui/dialogs/dialog_routes.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::mobile {
namespace {

void trackWith(const QString& event, nlohmann::ordered_json properties) {
  // Unlike trackPushEvent, this logs no warning when no analytics service is active.
  platform::trackEvent(event, std::move(properties));
}

QCoro::Task<> openStore(platform::InAppReview& review, QString appStoreId) {
  // When in-app review is unavailable, the task completes at once without opening anything.
  if (review.isAvailable()) co_await review.openStoreListing(std::move(appStoreId));
}

}  // namespace

AppReview::AppReview(core::DashboardRepo& dashboard, platform::InAppReview& inAppReview, QObject* parent)
    : QObject(parent), dashboard_(dashboard), inAppReview_(inAppReview) {}

platform::Route* AppReview::backPressed(QQuickItem* rootNavigator, const QString& source) {
  trackWith(QStringLiteral("SendReview"), {{"source", source.toStdString()}});
  // SendReview has already been sent with only the source, whether or not a dialog follows.
  if (!dashboard_.needReview()) return nullptr;
  // The date is stored without waiting, so the dialog is shown before the store completes.
  detach(dashboard_.setLastReviewDate(), QStringLiteral("storing the review date"));
  return showDialog(rootNavigator, QStringLiteral("RatingDialogPage.qml"), source);
}

bool AppReview::send(double rating, const QString& source) const {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  properties["rating"] = rating;
  properties["source"] = source.toStdString();
  trackWith(QStringLiteral("SendReview"), std::move(properties));
  // The comparison is exact: 5.0 answers true, while 4.5 or 4.0 answers false.
  return rating == 5.0;
}

void AppReview::later(const QString& source) const {
  trackWith(QStringLiteral("SendReviewLater"), {{"source", source.toStdString()}});
}

platform::Route* AppReview::showStoreReviewDialog(QQuickItem* rootNavigator) {
  return showDialog(rootNavigator, QStringLiteral("StoreReviewDialogPage.qml"), QString());
}

shared_ui::PendingAction* AppReview::leaveReview() const {
  return shared_ui::PendingAction::start(openStore(inAppReview_, core::Product::appStoreId()));
}

platform::Route* AppReview::showDialog(QQuickItem* rootNavigator, const QString& page, const QString& source) {
  auto* navigator = platform::Navigator::of(rootNavigator, true);
  if (!navigator) return nullptr;
  // For "RatingDialogPage.qml" the URL becomes "qrc:/Kestrix/Review/RatingDialogPage.qml"; the
  // dialog receives this object as "review", along with the source.
  auto route = shared_ui::DialogRoutes::customDialog(
      QUrl(QStringLiteral("qrc:/Kestrix/Review/") + page),
      {{QStringLiteral("review"), QVariant::fromValue(this)}, {QStringLiteral("source"), source}}, false);
  // The pointer is taken before ownership of the route moves into push, and push is detached, so
  // the pointer is answered at once.
  platform::Route* shown = route.get();
  detach(navigator->push(std::move(route)), QStringLiteral("review dialog"));
  return shown;
}

}  // namespace kestrix::mobile

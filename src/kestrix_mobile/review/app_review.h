#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace kestrix::core {
class DashboardRepo;
}
namespace kestrix::platform {
class InAppReview;
class Route;
}  // namespace kestrix::platform
namespace kestrix::shared_ui {
class PendingAction;
}
class QQuickItem;

namespace kestrix::mobile {

// The rating asked for once per installation when the user leaves a result page ("source":
// "SpywareScan", "Breaches", "UnlockImage") by its back button, and the store review that a
// five-star rating leads to. The dialogs go on the root navigator, which the back button
// takes before its page closes, so they never stand on a page that is gone.
class AppReview : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("platform/navigation/route.h")
  Q_MOC_INCLUDE("shared_ui/js_bridge/pending_action.h")

 public:
  AppReview(core::DashboardRepo& dashboard, platform::InAppReview& inAppReview, QObject* parent = nullptr);

  // The back press after the page has closed: reports "SendReview" with the source and,
  // the first time after installation, records the review date and shows the rating dialog
  // on `rootNavigator`. Answers the dialog's route, or null when none is shown.
  Q_INVOKABLE kestrix::platform::Route* backPressed(QQuickItem* rootNavigator, const QString& source);
  // "Send" with a chosen rating: reports "SendReview" with "rating" and "source"; true when
  // the store-review dialog is to follow (exactly five stars).
  Q_INVOKABLE bool send(double rating, const QString& source) const;
  // "Later": reports "SendReviewLater" with the source.
  Q_INVOKABLE void later(const QString& source) const;
  // Shows the store-review dialog on `rootNavigator`.
  Q_INVOKABLE kestrix::platform::Route* showStoreReviewDialog(QQuickItem* rootNavigator);
  // "Leave review": opens the product's store page when the in-app review is available;
  // otherwise nothing happens. The dialog stays open either way.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* leaveReview() const;

 private:
  platform::Route* showDialog(QQuickItem* rootNavigator, const QString& page, const QString& source);

  core::DashboardRepo& dashboard_;
  platform::InAppReview& inAppReview_;
};

}  // namespace kestrix::mobile

/*
 * Keeps the rating page's star count and feedback text, and reports the page's outcome to the
 * active analytics service as "AppRatingReceived" or "AppRatingClosed".
 */
#include "settings_ui/views/rating_page_model.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::settings_ui {

void RatingPageModel::setRating(int rating) {
  // Out-of-range input is pulled into 0..5: 7 becomes 5 and -2 becomes 0; a clamped value equal to
  // the current one emits nothing.
  rating = std::clamp(rating, 0, 5);
  if (rating == rating_) return;
  rating_ = rating;
  emit ratingChanged();
}

void RatingPageModel::setFeedback(const QString& feedback) {
  if (feedback == feedback_) return;
  feedback_ = feedback;
  emit feedbackChanged();
}

void RatingPageModel::reportRating() const {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  properties["rating"] = rating_;
  // The feedback is sent whatever the rating, so text typed at 2 stars still goes out at 5.
  properties["feedback"] = feedback_.toStdString();
  platform::trackEvent(QStringLiteral("AppRatingReceived"), std::move(properties));
}

void RatingPageModel::reportClosed() const {
  platform::trackEvent(QStringLiteral("AppRatingClosed"), nlohmann::ordered_json::object());
}

}  // namespace kestrix::settings_ui

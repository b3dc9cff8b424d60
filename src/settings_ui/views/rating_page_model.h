#pragma once

#include <QObject>
#include <QString>

namespace kestrix::settings_ui {

// The rating page's state: the stars chosen (0 at start) and the feedback text typed. The
// feedback field shows for 1 to 3 stars, the Rate button from the first star on; text
// typed stays whatever the stars become.
class RatingPageModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
  Q_PROPERTY(QString feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
  Q_PROPERTY(bool feedbackVisible READ isFeedbackVisible NOTIFY ratingChanged)
  Q_PROPERTY(bool rateVisible READ isRateVisible NOTIFY ratingChanged)

 public:
  using QObject::QObject;

  int rating() const { return rating_; }
  void setRating(int rating);
  QString feedback() const { return feedback_; }
  void setFeedback(const QString& feedback);
  bool isFeedbackVisible() const { return rating_ > 0 && rating_ <= 3; }
  bool isRateVisible() const { return rating_ > 0; }

  // Reports "AppRatingReceived" with "rating" and "feedback".
  Q_INVOKABLE void reportRating() const;
  // Reports "AppRatingClosed".
  Q_INVOKABLE void reportClosed() const;

 signals:
  void ratingChanged();
  void feedbackChanged();

 private:
  int rating_ = 0;
  QString feedback_;
};

}  // namespace kestrix::settings_ui

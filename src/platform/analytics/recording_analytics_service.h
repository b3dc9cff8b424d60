/*
 * A test double of AnalyticsService that appends each track() and identify() call, in order, to
 * vectors that tests read back. It answers getAnonymousId() with the id given at construction.
 */
#pragma once

#include <vector>

#include "platform/analytics/analytics_service.h"

namespace kestrix::platform {

// An analytics service for tests: records what it is given, answers a set anonymous id.
class RecordingAnalyticsService : public AnalyticsService {
 public:
  struct TrackedEvent {
    QString name;
    nlohmann::ordered_json properties;
  };
  struct Identification {
    QString userId;
    nlohmann::ordered_json traits;
  };

  explicit RecordingAnalyticsService(QString anonymousId = QStringLiteral("anonymous-id"))
      : anonymousId_(std::move(anonymousId)) {}

  void track(const QString& eventName, nlohmann::ordered_json properties) override;
  void identify(const QString& userId, nlohmann::ordered_json traits) override;
  QCoro::Task<QString> getAnonymousId() override;

  // References to elements read through these are invalidated when a later call appends and the
  // vector reallocates.
  const std::vector<TrackedEvent>& tracked() const { return tracked_; }
  const std::vector<Identification>& identifications() const { return identifications_; }

 private:
  QString anonymousId_;
  std::vector<TrackedEvent> tracked_;
  std::vector<Identification> identifications_;
};

}  // namespace kestrix::platform

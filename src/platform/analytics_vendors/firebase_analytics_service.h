#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The mobile-analytics service's client library (Firebase Analytics), as far as the app
// uses it.
class FirebaseAnalyticsService {
 public:
  virtual ~FirebaseAnalyticsService() = default;

  virtual QCoro::Task<> setAnalyticsCollectionEnabled(bool enabled) = 0;
  // Absent: the user is no longer known.
  virtual QCoro::Task<> setUserId(std::optional<QString> id) = 0;
  // The service's standard app-open event ("app_open").
  virtual QCoro::Task<> logAppOpen() = 0;
};

}  // namespace kestrix::platform

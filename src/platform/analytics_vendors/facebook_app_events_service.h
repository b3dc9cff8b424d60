#pragma once

#include <QString>
#include <optional>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The social network's app-events client library (Facebook App Events), as far as the
// app uses it.
class FacebookAppEventsService {
 public:
  virtual ~FacebookAppEventsService() = default;

  virtual QCoro::Task<> setUserId(QString id) = 0;
  virtual QCoro::Task<> setAutoLogAppEventsEnabled(bool enabled) = 0;
  virtual QCoro::Task<> logEvent(QString eventName, nlohmann::ordered_json parameters) = 0;
  // The user data the app knows: the e-mail address only, every other field absent.
  virtual QCoro::Task<> setUserData(std::optional<QString> email) = 0;
  // One call for both flags: advertiser tracking and advertiser-identifier collection.
  virtual QCoro::Task<> setAdvertiserTracking(bool enabled, bool collectId) = 0;
};

}  // namespace kestrix::platform

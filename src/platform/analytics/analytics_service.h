#pragma once

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// Where analytics events go. Properties and traits are JSON objects whose key order is
// kept. track() and identify() hand the data over and return at once; failures of the
// sending stay inside the service. Used on the UI thread only.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void track(const QString& eventName, nlohmann::ordered_json properties) = 0;
  virtual void identify(const QString& userId, nlohmann::ordered_json traits) = 0;
  // The anonymous identifier of this installation.
  virtual QCoro::Task<QString> getAnonymousId() = 0;
};

}  // namespace kestrix::platform

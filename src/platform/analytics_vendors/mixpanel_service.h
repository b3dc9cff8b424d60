#pragma once

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The product-analytics service's client library (Mixpanel), as far as the app uses it.
// Every call but init() needs the client that init() made.
class MixpanelService {
 public:
  struct Options {
    QString token;  // the project token
    bool optOutTrackingDefault = false;
    bool trackAutomaticEvents = false;
    // Properties the service adds to every event.
    nlohmann::ordered_json superProperties = nlohmann::ordered_json::object();
  };

  virtual ~MixpanelService() = default;

  virtual QCoro::Task<> init(Options options) = 0;
  virtual void setLoggingEnabled(bool enabled) = 0;
  virtual void setUseIpAddressForGeolocation(bool use) = 0;
  virtual QCoro::Task<> track(QString eventName, nlohmann::ordered_json properties) = 0;
  virtual QCoro::Task<> identify(QString distinctId) = 0;
  // Sets one property of the user's people profile.
  virtual void setPeopleProperty(QString name, nlohmann::ordered_json value) = 0;
};

}  // namespace kestrix::platform

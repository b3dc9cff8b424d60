#pragma once

#include <qcoro/qcorotask.h>

#include "analytics/idfa/native_idfa_data.h"

namespace kestrix::analytics {

// What the advertising-identifier plugin needs of the platform: the device's tracking
// authorisation. PigeonPluginIdfa asks the native side over its channel.
class PluginIdfaPlatform {
 public:
  virtual ~PluginIdfaPlatform() = default;

  // Requests tracking authorisation (the system may prompt the user) and answers with the
  // status, the ad-tracking flag and an identifier.
  virtual QCoro::Task<NativeIdfaData> getTrackingAuthorizationStatus() = 0;
};

}  // namespace kestrix::analytics

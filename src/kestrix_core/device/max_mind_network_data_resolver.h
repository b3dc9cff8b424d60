#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device/geo_service_settings.h"
#include "kestrix_core/device/user_info.h"
#include "platform/http/http_client.h"

namespace kestrix::core {

// Asks the geo-location service where the user is.
class MaxMindNetworkDataResolver {
 public:
  MaxMindNetworkDataResolver(std::shared_ptr<platform::HttpClient> http,
                             GeoServiceSettings settings)
      : http_(std::move(http)), settings_(std::move(settings)) {}

  // One lookup: GET <baseUrl>/v1/resolve_geo with "Content-Type: application/json" and the
  // service's Basic authorisation, within the settings' time-out. Never throws: a transport
  // failure or time-out, a status outside 200-299, a body that is no JSON object or lacks a
  // field is logged ("Error getting user location info: ...") and answers the default
  // UserInfo.
  QCoro::Task<UserInfo> getUserCountryCode();

 private:
  std::shared_ptr<platform::HttpClient> http_;
  GeoServiceSettings settings_;
};

}  // namespace kestrix::core

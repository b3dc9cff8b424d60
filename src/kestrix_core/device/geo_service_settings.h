#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

namespace kestrix::core {

// Where and how the geo-location service is asked. The key is a credential: never log it.
struct GeoServiceSettings {
  static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

  QUrl baseUrl;        // "https://geo.kestrix.app"; the lookup goes to <baseUrl>/v1/resolve_geo
  QString serviceKey;  // 16 ASCII letters and digits
  std::chrono::milliseconds timeout = kDefaultTimeout;

  // The settings "geo.baseUrl" and "geo.serviceKey" over their build values.
  static GeoServiceSettings fromSettings();

  QUrl resolveGeoUrl() const;
  // "Basic " followed by the lower-case hexadecimal SHA-1 of the key's UTF-8 bytes.
  QString authorization() const;
};

}  // namespace kestrix::core

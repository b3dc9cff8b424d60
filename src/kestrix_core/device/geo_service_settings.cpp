/*
 * Loads the geo service's address and key from application settings, falling back to build-time
 * values, and derives the lookup URL and the authorization header from them.
 */
#include "kestrix_core/device/geo_service_settings.h"

#include <QCryptographicHash>

#include "kestrix_core/device/geo_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::core {

GeoServiceSettings GeoServiceSettings::fromSettings() {
  using platform::AppSettings;
  GeoServiceSettings settings;
  settings.baseUrl = QUrl(AppSettings::value(QStringLiteral("geo.baseUrl"),
                                             QString::fromUtf8(build_settings::geoBaseUrl)));
  settings.serviceKey = AppSettings::value(QStringLiteral("geo.serviceKey"),
                                           QString::fromUtf8(build_settings::geoServiceKey));
  return settings;
}

QUrl GeoServiceSettings::resolveGeoUrl() const {
  QUrl url = baseUrl;
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  url.setPath(path + QStringLiteral("/v1/resolve_geo"));
  return url;
}

QString GeoServiceSettings::authorization() const {
  // SHA-1 yields 20 bytes, so toHex gives 40 lower-case hexadecimal characters, which follow
  // "Basic ".
  const QByteArray digest =
      QCryptographicHash::hash(serviceKey.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStringLiteral("Basic ") + QString::fromLatin1(digest);
}

}  // namespace kestrix::core

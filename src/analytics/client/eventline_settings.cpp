/*
 * Reads the analytics write key and the settings host from the app settings, falling back to the
 * values built into the app. "/v1" is appended to the host, so an override gives only the host.
 */
#include "analytics/client/eventline_settings.h"

#include "analytics/analytics_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::analytics {

QString eventlineWriteKey() {
  return platform::AppSettings::value(QStringLiteral("analytics.write_key"),
                                      QString::fromUtf8(build_settings::AnalyticsWriteKey));
}

QString eventlineSettingsHost() {
  return platform::AppSettings::value(QStringLiteral("analytics.settings_host"),
                                      QString::fromUtf8(build_settings::AnalyticsSettingsHost)) +
         QStringLiteral("/v1");
}

}  // namespace kestrix::analytics

/*
 * Builds the service's base address from the "sarv.baseUrl" setting, with the build's value as the
 * default, parsed in strict mode.
 */
#include "kestrix_core/sarv/sarv_api/sarv_settings.h"

#include "kestrix_core/sarv/sarv_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::core::sarv_settings {

QUrl baseUrl() {
  return QUrl(platform::AppSettings::value(QStringLiteral("sarv.baseUrl"), QString::fromUtf8(build_settings::sarvBaseUrl)),
              QUrl::StrictMode);
}

}  // namespace kestrix::core::sarv_settings

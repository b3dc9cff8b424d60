/*
 * Reads each product value from the app settings under a product.* key, falling back to the build
 * setting of the same name. Only the product name is fixed and cannot be overridden.
 */
#include "kestrix_core/config/application_core_config.h"

#include "kestrix_core/config/product_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::core {

using platform::AppSettings;

// Comes from neither the settings nor the build settings, so no override changes it.
QString ApplicationCoreConfig::productName() const { return QStringLiteral("Kestrix"); }

QString ApplicationCoreConfig::appStoreId() const {
  // Each call reads the settings again; this class caches nothing itself.
  return AppSettings::value(QStringLiteral("product.appStoreId"), build_settings::appStoreId);
}

QString ApplicationCoreConfig::domain() const {
  return AppSettings::value(QStringLiteral("product.domain"), build_settings::legalDomain);
}

QString ApplicationCoreConfig::shareAppLink() const {
  return AppSettings::value(QStringLiteral("product.shareAppLink"), build_settings::shareAppLink);
}

QString ApplicationCoreConfig::mixpanelToken() const {
  return AppSettings::value(QStringLiteral("product.mixpanelToken"), build_settings::mixpanelToken);
}

QString ApplicationCoreConfig::applicationIdentifier() const {
  return AppSettings::value(QStringLiteral("product.applicationIdentifier"),
                            build_settings::applicationIdentifier);
}

}  // namespace kestrix::core

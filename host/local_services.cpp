#include "local_services.h"

#include <QFile>
#include <stdexcept>

#include "analytics/client/eventline_settings.h"
#include "fakes/account/account_state_file.h"
#include "fakes/account/local_account_services.h"
#include "fakes/analytics_settings/fake_analytics_settings_server.h"
#include "fakes/geo/fake_geo_server.h"
#include "kestrix_core/device/geo_service_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::host {

LocalServices::LocalServices(const QString& accountsFile, bool fresh)
    : accounts_(std::make_unique<fakes::LocalAccountServices>()),
      geo_(std::make_unique<fakes::FakeGeoServer>(core::GeoServiceSettings::fromSettings().serviceKey)),
      analyticsSettings_(std::make_unique<fakes::FakeAnalyticsSettingsServer>(analytics::eventlineWriteKey())) {
  if (fresh && QFile::exists(accountsFile) && !QFile::remove(accountsFile)) {
    throw std::runtime_error("Cannot remove the local accounts file " + accountsFile.toStdString());
  }
  fakes::keepAccountsIn(accounts_->accounts(), accountsFile);
  accounts_->applySettings();
  platform::AppSettings::set(QStringLiteral("geo.baseUrl"), geo_->baseUrl().toString());
  platform::AppSettings::set(QStringLiteral("analytics.settings_host"), analyticsSettings_->settingsHost());
}

LocalServices::~LocalServices() = default;

}  // namespace kestrix::host

#include "local_services.h"

#include <QFile>
#include <QPromise>
#include <qcoro/qcorofuture.h>
#include <stdexcept>

#include "analytics/client/eventline_settings.h"
#include "fakes/account/account_state_file.h"
#include "fakes/account/local_account_services.h"
#include "fakes/analytics_settings/fake_analytics_settings_server.h"
#include "fakes/geo/fake_geo_server.h"
#include "kestrix_core/device/geo_service_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::host {

struct LocalServices::Servers {
  Servers(const QString& accountsFile, bool fresh, const QString& geoServiceKey, const QString& analyticsWriteKey)
      : geo(geoServiceKey), analyticsSettings(analyticsWriteKey) {
    if (fresh && QFile::exists(accountsFile) && !QFile::remove(accountsFile)) {
      throw std::runtime_error("Cannot remove the local accounts file " + accountsFile.toStdString());
    }
    fakes::keepAccountsIn(accounts.accounts(), accountsFile);
  }

  QHash<QString, QString> settings() const {
    QHash<QString, QString> all = accounts.settings();
    all.insert(QStringLiteral("geo.baseUrl"), geo.baseUrl().toString());
    all.insert(QStringLiteral("analytics.settings_host"), analyticsSettings.settingsHost());
    return all;
  }

  fakes::LocalAccountServices accounts;
  fakes::FakeGeoServer geo;
  fakes::FakeAnalyticsSettingsServer analyticsSettings;
};

LocalServices::LocalServices(const QString& accountsFile, bool fresh) : context_(new QObject) {
  // The settings are read and written on this thread only.
  const QString geoServiceKey = core::GeoServiceSettings::fromSettings().serviceKey;
  const QString analyticsWriteKey = analytics::eventlineWriteKey();
  auto started = std::make_shared<QPromise<QHash<QString, QString>>>();
  settings_ = started->future();

  thread_.setObjectName(QStringLiteral("local services"));
  context_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
  thread_.start();
  QMetaObject::invokeMethod(context_, [this, started, accountsFile, fresh, geoServiceKey, analyticsWriteKey] {
    started->start();
    try {
      servers_ = std::make_unique<Servers>(accountsFile, fresh, geoServiceKey, analyticsWriteKey);
      started->addResult(servers_->settings());
    } catch (...) {
      started->setException(std::current_exception());
    }
    started->finish();
  });
}

LocalServices::~LocalServices() {
  QMetaObject::invokeMethod(context_, [this] { servers_.reset(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

QCoro::Task<> LocalServices::applySettings() {
  const QHash<QString, QString> settings = co_await settings_;
  for (auto it = settings.cbegin(); it != settings.cend(); ++it) platform::AppSettings::set(it.key(), it.value());
}

}  // namespace kestrix::host

#include "local_services.h"

#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QPromise>
#include <qcoro/qcorofuture.h>
#include <stdexcept>
#include <string>

#include "analytics/client/eventline_settings.h"
#include "fakes/account/account_state_file.h"
#include "fakes/account/local_account_services.h"
#include "fakes/analytics_settings/fake_analytics_settings_server.h"
#include "fakes/geo/fake_geo_server.h"
#include "fakes/local_network/fake_local_cameras.h"
#include "kestrix_core/account/helpers/password_hash_calculator.h"
#include "fakes/sarv/fake_sarv_service.h"
#include "fakes/sarv/scan_item_state_file.h"
#include "fakes/state_not_kept.h"
#include "kestrix_core/device/geo_service_settings.h"
#include "kestrix_mobile/login_flow/login_settings.h"
#include "platform/settings/app_settings.h"

Q_LOGGING_CATEGORY(lcLocalServices, "kestrix.host.services")

namespace kestrix::host {

struct LocalServices::Sockets {
  explicit Sockets(const QList<QHostAddress>& cameraAddresses)
      : cameras(fakes::FakeLocalCameras::Sockets::open(cameraAddresses)) {}

  fakes::LocalAccountServices::Sockets accounts;
  fakes::ListeningSocket geo;
  fakes::ListeningSocket analyticsSettings;
  // Two devices of the Wi-Fi network whose web page the hidden-camera detector finds suspicious.
  fakes::FakeLocalCameras::Sockets cameras;
  fakes::ListeningSocket sarv;

  QHash<QString, QString> settings() const {
    QHash<QString, QString> all = fakes::LocalAccountServices::settingsFor(accounts);
    all.insert(QStringLiteral("tutorialVideos.baseUrl"),
               fakes::FakeContentDelivery::originOn(accounts.contentDelivery.port()).toString());
    all.insert(QStringLiteral("geo.baseUrl"), fakes::FakeGeoServer::baseUrlOn(geo.port()).toString());
    all.insert(QStringLiteral("analytics.settings_host"),
               fakes::FakeAnalyticsSettingsServer::settingsHostOn(analyticsSettings.port()));
    all.insert(QStringLiteral("spyCamDetector.probePort"), QString::number(cameras.port));
    all.insert(QStringLiteral("sarv.baseUrl"), fakes::FakeSarvService::baseUrlOn(sarv.port()).toString());
    return all;
  }
};

namespace {

// Forgets what a local service kept in `file` on an earlier run.
void removeKeptFile(const QString& file, const char* what) {
  if (QFile::exists(file) && !QFile::remove(file)) {
    throw std::runtime_error(std::string("Cannot remove the ") + what + ' ' + file.toStdString());
  }
}

// The review address signs in by password; locally its password is this one.
constexpr char kReviewPassword[] = "Review1234";

struct ReviewUser {
  QString email;
  QString passwordHash;
};

}  // namespace

struct LocalServices::Servers {
  Servers(Sockets sockets, const LocalServices::Files& files, const LocalServices::Kept& kept, bool fresh,
          const QString& geoServiceKey,
          const QString& analyticsWriteKey, const ReviewUser& reviewUser)
      : accounts(std::move(sockets.accounts)),
        geo(geoServiceKey, nullptr, std::move(sockets.geo)),
        analyticsSettings(analyticsWriteKey, fakes::FakeAnalyticsSettingsServer::sampleDocument(), nullptr,
                          std::move(sockets.analyticsSettings)),
        cameras(std::move(sockets.cameras)),
        sarv([this](const QString& token) { return accounts.accounts().emailForAccessToken(token); }, nullptr,
             std::move(sockets.sarv)) {
    if (fresh) {
      removeKeptFile(files.accounts, "local accounts file");
      removeKeptFile(files.breachMonitor, "local breach-monitor file");
    }
    fakes::keepAccountsIn(accounts.accounts(), files.accounts, kept.accounts);
    fakes::keepScanItemsIn(sarv, files.breachMonitor, kept.breachMonitor);
    // A deleted account takes what the breach service keeps for it along. The accounts file
    // records the deletion first, so when a kill came between the two files, the breach
    // service forgets the rest here, before anything can make the account again.
    QObject::connect(&accounts.accounts(), &fakes::FakeAccountBackend::accountDeleted, &sarv,
                     &fakes::FakeSarvService::forgetAccount);
    // A deleted account's addresses that the breach service could not write away (a full disk)
    // would come back at the next start for an account made again for the address: no account
    // is made before they are written away.
    accounts.accounts().setBeforeUserMade([this](const QString&) { sarv.keepForgottenAccounts(); });
    sarv.forgetAccountsOtherThan(
        [this](const QString& account) { return accounts.accounts().user(account).has_value(); });
    accounts.contentDelivery().serveFilesFrom(files.tutorialVideos);
    // Made at every start that does not find it, so one that cannot be kept now waits for the next.
    try {
      if (!accounts.accounts().user(reviewUser.email)) accounts.accounts().addUser(reviewUser.email, reviewUser.passwordHash);
    } catch (const fakes::StateNotKept& notKept) {
      qCWarning(lcLocalServices).noquote() << notKept.what() << "(the review account is made at the next start)";
    }
  }

  fakes::LocalAccountServices accounts;
  fakes::FakeGeoServer geo;
  fakes::FakeAnalyticsSettingsServer analyticsSettings;
  fakes::FakeLocalCameras cameras;
  fakes::FakeSarvService sarv;
};

LocalServices::Files LocalServices::filesFor(const HostOptions& options) {
  return {options.dataDirectory + QStringLiteral("/local-accounts.json"),
          options.dataDirectory + QStringLiteral("/local-breach-monitor.json"), options.tutorialVideos};
}

LocalServices::Kept LocalServices::readKept(const Files& files, bool fresh) {
  if (fresh) return {};
  return {fakes::readKeptAccounts(files.accounts), fakes::readKeptScanItems(files.breachMonitor)};
}

LocalServices::LocalServices(const Files& files, Kept kept, bool fresh, const QList<QHostAddress>& cameras)
    : context_(new QObject) {
  // The settings are read and written on this thread only.
  const QString geoServiceKey = core::GeoServiceSettings::fromSettings().serviceKey;
  const QString analyticsWriteKey = analytics::eventlineWriteKey();
  const QString reviewEmail = mobile::login_settings::reviewEmail();
  const ReviewUser reviewUser{reviewEmail,
                              core::calculatePasswordHash(QString::fromLatin1(kReviewPassword), reviewEmail)};
  auto sockets = std::make_shared<Sockets>(cameras);
  settings_ = sockets->settings();
  auto started = std::make_shared<QPromise<void>>();
  running_ = started->future();

  thread_.setObjectName(QStringLiteral("local services"));
  context_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
  thread_.start();
  QMetaObject::invokeMethod(context_, [this, started, sockets, files, kept = std::move(kept), fresh, geoServiceKey,
                                       analyticsWriteKey, reviewUser] {
    started->start();
    try {
      servers_ = std::make_unique<Servers>(std::move(*sockets), files, kept, fresh, geoServiceKey,
                                           analyticsWriteKey, reviewUser);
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

void LocalServices::applySettings() const {
  for (auto it = settings_.cbegin(); it != settings_.cend(); ++it) platform::AppSettings::set(it.key(), it.value());
}

void LocalServices::serveLatestIosVersion(const QString& supportArticleId, const std::optional<QString>& version) {
  // Queued behind the servers' start on their thread; nothing to serve from when they failed.
  QMetaObject::invokeMethod(context_, [this, supportArticleId, version] {
    if (!servers_) return;
    if (version) {
      servers_->accounts.contentDelivery().setLatestIosVersion(supportArticleId, *version);
    } else {
      servers_->accounts.contentDelivery().withdrawLatestIosVersion(supportArticleId);
    }
  });
}

QList<fakes::FakeContentDelivery::FileRequest> LocalServices::tutorialVideoRequests() {
  QList<fakes::FakeContentDelivery::FileRequest> requests;
  QMetaObject::invokeMethod(
      context_, [this, &requests] { if (servers_) requests = servers_->accounts.contentDelivery().fileRequests(); },
      Qt::BlockingQueuedConnection);
  return requests;
}

QCoro::Task<> LocalServices::addAccount(QString email) {
  auto added = std::make_shared<QPromise<void>>();
  QFuture<void> done = added->future();
  QMetaObject::invokeMethod(context_, [this, email, added] {
    added->start();
    try {
      if (!servers_) throw std::runtime_error("The local services did not start");
      servers_->accounts.accounts().addUser(email);
    } catch (...) {
      added->setException(std::current_exception());
    }
    added->finish();
  });
  co_await done;
  done.waitForFinished();  // rethrows why the account is not made
}

void LocalServices::setWebProfile(const QString& email, const QByteArray& profileJson) {
  QMetaObject::invokeMethod(context_, [this, email, profileJson] {
    if (servers_) servers_->accounts.profiles().setProfile(email, profileJson);
  });
}

void LocalServices::setGeoCountry(const QString& countryCode, const QString& city) {
  QJsonObject userInfo = fakes::FakeGeoServer::defaultUserInfo();
  userInfo.insert(QStringLiteral("country_code"), countryCode);
  userInfo.insert(QStringLiteral("country"), QLocale::territoryToString(QLocale::codeToTerritory(countryCode)));
  userInfo.insert(QStringLiteral("city"), city);
  QMetaObject::invokeMethod(context_, [this, userInfo] {
    if (servers_) servers_->geo.setUserInfo(userInfo);
  });
}

QCoro::Task<> LocalServices::running() {
  co_await running_;
  running_.waitForFinished();  // rethrows a server's failure
}

}  // namespace kestrix::host

#pragma once

#include <QTemporaryDir>
#include <algorithm>
#include <vector>
#include <memory>

#include "fakes/account/local_account_services.h"
#include "kestrix_core/account/data_models/sensitive_account_info/auth_status_adapter.h"
#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info_adapter.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/http/network_http_client.h"
#include "platform/secure_store/in_memory_secure_store.h"
#include "platform/settings/app_settings.h"
#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"

namespace kestrix::test {

using platform::test::awaitTask;

// The exception a task throws, as E; nothing when it completed or threw something else.
template <typename E, typename T>
std::optional<E> thrownBy(QCoro::Task<T> task) {
  try {
    awaitTask(std::move(task));
  } catch (const E& error) {
    return error;
  } catch (...) {
  }
  return std::nullopt;
}

// The world the account module runs in during a test: the local services on 127.0.0.1
// with the settings pointing at them, a recording analytics service and crash reporter,
// an in-memory secure store and a record store in a temporary directory with the account
// adapters, and the account backend client (fixed sid, attrSid and app version).
struct AccountFixture {
  fakes::LocalAccountServices services;
  std::shared_ptr<platform::RecordingAnalyticsService> analytics =
      std::make_shared<platform::RecordingAnalyticsService>(QStringLiteral("anon-1"));
  std::shared_ptr<platform::RecordingCrashReporter> crashes =
      std::make_shared<platform::RecordingCrashReporter>();
  platform::InMemorySecureStore secureStore;
  QTemporaryDir directory;
  std::unique_ptr<platform::RecordStore> store;
  std::optional<QString> attributionSid = QStringLiteral("attr-1");

  explicit AccountFixture(std::chrono::milliseconds refreshTimeout = core::AuthApiClient::kRefreshTimeout) {
    services.accounts().setCodeSink({});
    services.applySettings();
    platform::installAnalyticsService(analytics);
    awaitTask(crashes->start({QStringLiteral("dsn")}));
    platform::installCrashReporter(crashes);
    openStore();
    installClient(refreshTimeout);
  }

  ~AccountFixture() {
    core::AuthApiClient::initialize(std::shared_ptr<core::AuthApiClient>());
    platform::installCrashReporter(nullptr);
    platform::installAnalyticsService(nullptr);
    platform::AppSettings::clear();
  }

  // `http` replaces the client's own network HTTP client when given.
  void installClient(std::chrono::milliseconds refreshTimeout, bool isNewBackend = true,
                     std::shared_ptr<platform::HttpClient> http = nullptr) {
    core::AuthApiClient::Options options = core::AuthApiClient::Options::fromSettings(
        {.isNewBackend = isNewBackend}, [] { return deviceFacts(); });
    options.attributionSid = [this] { return attributionSid; };
    options.refreshTimeout = refreshTimeout;
    if (http) options.http = std::move(http);
    core::AuthApiClient::initialize(std::make_shared<core::AuthApiClient>(std::move(options)));
  }

  // A fresh record store over the same directory, as after a restart.
  void openStore() {
    store.reset();
    store = std::make_unique<platform::RecordStore>();
    store->init(directory.path());
    store->registerAdapter(std::make_shared<core::SensitiveAccountInfoAdapter>());
    store->registerAdapter(std::make_shared<core::AuthStatusAdapter>());
  }

  static QCoro::Task<core::DeviceFacts> deviceFacts() {
    co_return core::DeviceFacts{.appVersion = QStringLiteral("7.1.0"),
                                .systemName = QStringLiteral("iOS"),
                                .systemVersion = QStringLiteral("17.5.1"),
                                .machine = QStringLiteral("iPhone14,2")};
  }

  std::vector<QString> trackedNames() const {
    std::vector<QString> names;
    for (const auto& event : analytics->tracked()) names.push_back(event.name);
    return names;
  }
  int trackedCount(const QString& name) const {
    const std::vector<QString> names = trackedNames();
    return int(std::count(names.begin(), names.end(), name));
  }
  const platform::RecordingAnalyticsService::TrackedEvent* lastTracked(const QString& name) const {
    const auto& tracked = analytics->tracked();
    for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  // What each crash report was filed under: its event name, or else the message of its
  // last breadcrumb.
  QStringList reportedEvents() const {
    QStringList names;
    for (const auto& event : crashes->events()) {
      const QString eventName = event.event.tags.value(QStringLiteral("eventName"));
      if (!eventName.isEmpty() || event.breadcrumbs.isEmpty()) {
        names.append(eventName);
      } else {
        names.append(event.breadcrumbs.last().value_or(QString()));
      }
    }
    return names;
  }
};

}  // namespace kestrix::test

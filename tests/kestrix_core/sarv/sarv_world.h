#pragma once

#include <QTemporaryDir>
#include <memory>

#include "fakes/sarv/fake_sarv_service.h"
#include "kestrix_core/account/authorized_http_client/authorized_http_client.h"
#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model_adapter.h"
#include "kestrix_core/sarv/sarv_api/sarv_api.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/http/network_http_client.h"
#include "platform/settings/app_settings.h"
#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"

// A JSON answer of the local service.
inline kestrix::fakes::FakeHttpResponse jsonAnswer(int status, const nlohmann::ordered_json& body) {
  return {.status = status, .headers = {{"Content-Type", "application/json"}},
          .body = QByteArray::fromStdString(body.dump())};
}

// An account record with `emails`.
inline kestrix::core::AccountInfo accountWith(QStringList emails) {
  kestrix::core::AccountInfo info;
  info.id = QStringLiteral("user-1");
  info.emails = std::move(emails);
  return info;
}

// Hands requests to the network client and keeps them, so tests see what was sent.
class RecordingHttpClient final : public kestrix::platform::HttpClient {
 public:
  QList<kestrix::platform::HttpRequest> sent;

  QCoro::Task<kestrix::platform::HttpResponse> send(kestrix::platform::HttpRequest request) override {
    sent.append(request);
    kestrix::platform::HttpResponse response = co_await inner_.send(std::move(request));
    co_return response;
  }

 private:
  kestrix::platform::NetworkHttpClient inner_;
};

// The breach monitor's world in a test: the local breach-monitoring service on 127.0.0.1
// (the token "token-1" belongs to "owner@example.com"), the setting pointing at it, an
// account that holds that token, a recording analytics service and crash reporter, a fake
// clock, a record store in a temporary directory and a client of the service over the
// authorised HTTP client.
struct SarvWorld {
  static inline const QString kOwner = QStringLiteral("owner@example.com");

  kestrix::fakes::FakeSarvService service{[](const QString& token) -> std::optional<QString> {
    return token == QLatin1String("token-1") ? std::optional<QString>(kOwner) : std::nullopt;
  }};
  FakeAccountRepository account;
  std::shared_ptr<kestrix::platform::RecordingAnalyticsService> analytics =
      std::make_shared<kestrix::platform::RecordingAnalyticsService>(QStringLiteral("anon-1"));
  std::shared_ptr<kestrix::platform::RecordingCrashReporter> crashes =
      std::make_shared<kestrix::platform::RecordingCrashReporter>();
  kestrix::platform::FakeClock clock;
  QTemporaryDir directory;
  kestrix::platform::RecordStore store;
  std::shared_ptr<RecordingHttpClient> http = std::make_shared<RecordingHttpClient>();
  std::shared_ptr<kestrix::core::SarvApi> api;
  size_t trackedMark = 0;

  SarvWorld() {
    service.setCodeSink({});
    account.accessToken = QStringLiteral("token-1");
    account.accountInfo = accountWith({kOwner});
    kestrix::platform::AppSettings::set(QStringLiteral("sarv.baseUrl"), service.baseUrl().toString());
    kestrix::platform::installAnalyticsService(analytics);
    kestrix::platform::test::awaitTask(crashes->start({QStringLiteral("dsn")}));
    kestrix::platform::installCrashReporter(crashes);
    store.init(directory.path());
    store.registerAdapter(std::make_shared<kestrix::core::BaseDashboardSettingsAdapter>());
    store.registerAdapter(std::make_shared<kestrix::core::EmailSarvDataModelAdapter>());
    api = std::make_shared<kestrix::core::SarvApi>(std::make_shared<kestrix::core::AuthorizedHttpClient>(account, http),
                                                   service.baseUrl());
  }

  ~SarvWorld() {
    kestrix::platform::installCrashReporter(nullptr);
    kestrix::platform::installAnalyticsService(nullptr);
    kestrix::platform::AppSettings::clear();
  }

  // From now on trackedNames() and tracked() leave out what was tracked before.
  void markTracked() { trackedMark = analytics->tracked().size(); }
  std::vector<kestrix::platform::RecordingAnalyticsService::TrackedEvent> tracked() const {
    const auto& all = analytics->tracked();
    return {all.begin() + qsizetype(std::min(trackedMark, all.size())), all.end()};
  }
  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : tracked()) names.append(event.name);
    return names;
  }
  // The breadcrumb message of every crash report, in order.
  QStringList reports() const {
    QStringList messages;
    for (const auto& event : crashes->events()) {
      const QString eventName = event.event.tags.value(QStringLiteral("eventName"));
      messages.append(!eventName.isEmpty() ? eventName
                                           : (event.breadcrumbs.isEmpty() ? QString()
                                                                          : event.breadcrumbs.last().value_or(QString())));
    }
    return messages;
  }
};

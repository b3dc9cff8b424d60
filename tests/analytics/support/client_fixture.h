/*
 * Bundles what an EventlineAnalytics client needs, all in memory, so a test builds a client with
 * makeClient() and then drives clock, lifecycleStates, native, stubHttp and deviceToken directly.
 * services() hands out the fixture's own objects: the clock by raw pointer and a device token
 * maker that captures this. The fixture must therefore outlive every client it makes.
 */
#pragma once

#include <memory>
#include <optional>

#include "analytics/client/eventline_analytics.h"
#include "analytics/lifecycle/life_cycle_impl.h"
#include "analytics/support/fake_analytics_platform.h"
#include "analytics/support/memory_store.h"
#include "analytics/support/stub_http_client.h"
#include "platform/async/fake_clock.h"
#include "platform/lifecycle/app_lifecycle_state.h"

namespace kestrix::analytics::test {

// A client over fakes: native side, store, HTTP, clock and lifecycle states in memory.
struct ClientFixture {
  platform::FakeClock clock;
  platform::Broadcast<platform::AppLifecycleState> lifecycleStates;
  std::shared_ptr<FakeAnalyticsPlatform> native = std::make_shared<FakeAnalyticsPlatform>();
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  std::shared_ptr<StubHttpClient> stubHttp = std::make_shared<StubHttpClient>();
  // Points at stubHttp by default; a test can replace it before makeClient() to use another
  // client.
  std::shared_ptr<platform::HttpClient> http = stubHttp;
  // Read on every call of the maker, so a change after makeClient() is seen by the client.
  std::optional<QString> deviceToken;

  static Configuration configuration() {
    Configuration configuration;
    configuration.writeKey = QStringLiteral("AbCdEfGh0123456789AbCdEfGh012345");
    configuration.settingsHost = QStringLiteral("settings.test/v1");
    configuration.defaultIntegrationSettings = Json{{"Built In", Json{{"apiKey", "built-in"}}}};
    return configuration;
  }

  ClientServices services() {
    ClientServices services;
    services.platform = native;
    services.http = http;
    services.clock = &clock;
    // Each services() call builds a new LifeCycleImpl, all over the same lifecycleStates
    // broadcast.
    services.lifecycle = std::make_shared<LifeCycleImpl>(lifecycleStates);
    services.deviceToken = [this]() -> QCoro::Task<std::optional<QString>> {
      co_return deviceToken;
    };
    return services;
  }

  std::shared_ptr<EventlineAnalytics> makeClient(
      Configuration configuration = ClientFixture::configuration()) {
    return std::make_shared<EventlineAnalytics>(std::move(configuration), store, services());
  }
};

}  // namespace kestrix::analytics::test

#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/lifecycle/life_cycle.h"
#include "analytics/native_context/analytics_platform.h"
#include "platform/async/clock.h"
#include "platform/channels/binary_messenger.h"
#include "platform/http/http_client.h"

namespace kestrix::analytics {

// What the analytics client uses of its surroundings.
struct ClientServices {
  // The device's push token, or nullopt when it has none.
  using DeviceTokenSource = std::function<QCoro::Task<std::optional<QString>>()>;

  struct Timeouts {
    std::chrono::milliseconds settingsFetch{15000};
    // How long start-up waits for the settings fetch before it goes on with the built-in
    // settings; the fetched ones still apply when they arrive.
    std::chrono::milliseconds settingsWait{2000};
    std::chrono::milliseconds nativeContext{5000};
    std::chrono::milliseconds deviceToken{5000};
  };

  std::shared_ptr<AnalyticsPlatform> platform;
  std::shared_ptr<platform::HttpClient> http;
  platform::Clock* clock = nullptr;
  std::shared_ptr<LifeCycle> lifecycle;
  // Empty when the app has no push messaging: events then carry no token.
  DeviceTokenSource deviceToken;
  Timeouts timeouts;

  // The running app's: the native side over the App's messenger (which must outlive the
  // client), the given HTTP client, the system clock and the app-wide lifecycle.
  static ClientServices forApp(platform::BinaryMessenger& messenger,
                               std::shared_ptr<platform::HttpClient> http,
                               DeviceTokenSource deviceToken = {});
};

}  // namespace kestrix::analytics

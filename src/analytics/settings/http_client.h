#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/settings/eventline_api_settings.h"
#include "platform/http/http_client.h"

namespace kestrix::analytics {

// Fetches the settings document of the analytics project from
// "<settingsHost>/projects/<write key>/settings" (https unless the host names its scheme).
class HTTPClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

  HTTPClient(std::shared_ptr<platform::HttpClient> http, QString settingsHost,
             std::chrono::milliseconds timeout = kDefaultTimeout);

  QUrl settingsUrl(const QString& writeKey) const;

  // The document, or nullopt when there is none to be had; never fails. A status above 300
  // is reported as NetworkUnexpectedHTTPCode, every other failure (no connection, time-out,
  // empty or malformed body, no "integrations") as NetworkUnknown; the write key never
  // appears in the reported texts.
  QCoro::Task<std::optional<EventlineAPISettings>> settingsFor(QString writeKey) const;

 private:
  std::shared_ptr<platform::HttpClient> http_;
  QString settingsHost_;
  std::chrono::milliseconds timeout_;
};

}  // namespace kestrix::analytics

/*
 * Fetches and parses the project's settings over HTTP. settingsUrl builds the address from the
 * host and the write key. settingsFor sends a JSON-typed request with a fixed user agent and the
 * configured time-out. A status above 300 is reported and yields nullopt; otherwise the body is
 * parsed into EventlineAPISettings. Any thrown failure is reported as NetworkUnknown with the key
 * blotted out.
 */
#include "analytics/settings/http_client.h"

#include "analytics/utils/analytics_log.h"
#include "analytics/utils/network_unexpected_http_code.h"
#include "analytics/utils/network_unknown.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {
namespace {

// The failure's text with the write key (which the settings URL carries) blotted out.
QString redacted(QString text, const QString& writeKey) {
  if (!writeKey.isEmpty()) text.replace(writeKey, QStringLiteral("<write key>"));
  return text;
}

}  // namespace

HTTPClient::HTTPClient(std::shared_ptr<platform::HttpClient> http, QString settingsHost,
                       std::chrono::milliseconds timeout)
    : http_(std::move(http)), settingsHost_(std::move(settingsHost)), timeout_(timeout) {}

QUrl HTTPClient::settingsUrl(const QString& writeKey) const {
  const bool hasScheme = settingsHost_.startsWith(QLatin1String("https://")) ||
                         settingsHost_.startsWith(QLatin1String("http://"));
  return QUrl((hasScheme ? QString() : QStringLiteral("https://")) + settingsHost_ +
              QStringLiteral("/projects/") + writeKey + QStringLiteral("/settings"));
}

QCoro::Task<std::optional<EventlineAPISettings>> HTTPClient::settingsFor(QString writeKey) const {
  std::exception_ptr failure;
  try {
    platform::HttpRequest request;
    request.url = settingsUrl(writeKey);
    request.headers.set(QStringLiteral("Content-Type"),
                        QStringLiteral("application/json; charset=utf-8"));
    request.headers.set(QStringLiteral("User-Agent"), QStringLiteral("analytics-flutter/1.0.0"));
    request.timeout = timeout_;
    QCoro::Task<platform::HttpResponse> sending = http_->send(std::move(request));
    const platform::HttpResponse response = co_await std::move(sending);
    // The cut-off is strictly above 300: a 300 response is treated as success and its body is
    // parsed, while 301 and above are reported with their code.
    if (response.statusCode > 300) {
      reportInternalError(NetworkUnexpectedHTTPCode(response.statusCode));
      co_return std::nullopt;
    }
    // An empty or malformed body makes parse throw, and a missing "integrations" makes fromJson
    // throw; both end in the catch below.
    const Json document =
        Json::parse(response.body.constData(), response.body.constData() + response.body.size());
    co_return EventlineAPISettings::fromJson(document);
  } catch (...) {
    // The exception is kept as a pointer so it can be described and reported after the handler
    // ends; the status path returns before this point and never reaches the report below.
    failure = std::current_exception();
  }
  reportInternalError(NetworkUnknown(redacted(describeException(failure), writeKey)));
  co_return std::nullopt;
}

}  // namespace kestrix::analytics

/*
 * Wraps an inner HTTP client so each request carries the stored bearer token and, on a 401 answer,
 * re-authorises and resends. send() starts a recursive chain at attempt 1, and each step reads the
 * token anew, so a resend after a refresh carries the new one. Concurrent 401s share one
 * re-authorisation through the reauthorizing_ slot. Its starter sees the real outcome, while
 * joiners always resend.
 */
#include "kestrix_core/account/authorized_http_client/authorized_http_client.h"

#include <stdexcept>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/common/retry_exception.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/http/network_http_client.h"

namespace kestrix::core {
namespace {

// Does nothing when no crash reporter is active.
QCoro::Task<> breadcrumb(QString message) {
  if (const auto reporter = platform::activeCrashReporter()) co_await reporter->addBreadcrumb(message);
}

}  // namespace

AuthorizedHttpClient::AuthorizedHttpClient(AccountRepository& repository,
                                           std::shared_ptr<platform::HttpClient> inner)
    : repository_(repository),
      inner_(inner ? std::move(inner) : std::make_shared<platform::NetworkHttpClient>()) {}

QCoro::Task<platform::HttpResponse> AuthorizedHttpClient::send(platform::HttpRequest request) {
  platform::HttpResponse response = co_await sendWithRetry(std::move(request), 1);
  co_return response;
}

QCoro::Task<platform::HttpResponse> AuthorizedHttpClient::sendWithRetry(platform::HttpRequest request,
                                                                        int attempt) {
  // Attempts 1 to 3 send; only a resend after a third 401 reaches 4 and throws.
  if (attempt > kMaxSends) {
    throw RetryException(QStringLiteral("Failed to send auth request, retry number exceeded, ") +
                         QString::number(attempt));
  }
  const std::optional<QString> token = repository_.getAccessToken();
  if (!token || token->isEmpty()) throw std::runtime_error("No auth token");
  request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
  request.headers.set(QStringLiteral("content-type"),
                      QStringLiteral("application/x-www-form-urlencoded"));
  platform::HttpResponse response = co_await inner_->send(request);
  // Only 401 triggers re-authorisation; any other status, including 403 or 5xx, is returned as is.
  if (response.statusCode != 401) co_return response;
  const bool reauthorized = co_await reauthorize();
  if (!reauthorized) co_return response;
  platform::HttpResponse resent = co_await sendWithRetry(std::move(request), attempt + 1);
  co_return resent;
}

QCoro::Task<bool> AuthorizedHttpClient::reauthorize() {
  // Read before run() so it tells whether this caller started the work or arrived while another
  // one was running.
  const bool joined = reauthorizing_.isRunning();
  QCoro::Task<bool> reauthorizing = reauthorizing_.run([this] { return runReauthorize(); });
  if (!joined) {
    const bool reauthorized = co_await std::move(reauthorizing);
    co_return reauthorized;
  }
  try {
    co_await std::move(reauthorizing);
  } catch (...) {
    // Its starter gets the failure; waiters send again in any case.
  }
  // A joiner resends even after a failed or false outcome; the attempt limit still bounds the
  // loop.
  co_return true;
}

QCoro::Task<bool> AuthorizedHttpClient::runReauthorize() {
  co_await breadcrumb(QStringLiteral("reauthorize started"));
  const bool reauthorized = co_await repository_.reauthorize();
  co_await breadcrumb(QStringLiteral("reauthorize finished: ") +
                      (reauthorized ? QStringLiteral("true") : QStringLiteral("false")));
  co_return reauthorized;
}

}  // namespace kestrix::core

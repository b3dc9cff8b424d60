/*
 * Checks HTTP responses and turns any status outside 200-299 into a WebException. The two public
 * forms differ only in whether the body text is passed on.
 */
#include "kestrix_core/common/http_response_check.h"

#include "kestrix_core/common/web_exception.h"

namespace kestrix::core {

bool ok(const platform::HttpResponse& response) {
  // Example: 204 passes, while 199 and 300 fail.
  return response.statusCode >= 200 && response.statusCode < 300;
}

namespace {

void throwIfNotOk(const platform::HttpResponse& response, const QUrl& uri, QString body) {
  if (ok(response)) return;
  std::optional<QString> reasonPhrase;
  // An empty phrase becomes absent, so the exception cannot tell an empty phrase apart from a
  // missing one.
  if (!response.reasonPhrase.isEmpty()) reasonPhrase = response.reasonPhrase;
  throw WebException(response.statusCode, std::move(body), uri, std::move(reasonPhrase));
}

}  // namespace

void throwIfNotSuccess(const platform::HttpResponse& response, const QUrl& uri) {
  // response.text() is evaluated before the check, even when the response succeeds.
  throwIfNotOk(response, uri, response.text());
}

void throwIfNotSuccessWithoutBody(const platform::HttpResponse& response, const QUrl& uri) {
  throwIfNotOk(response, uri, QString());
}

}  // namespace kestrix::core

#include "kestrix_core/common/http_response_check.h"

#include "kestrix_core/common/web_exception.h"

namespace kestrix::core {

bool ok(const platform::HttpResponse& response) {
  return response.statusCode >= 200 && response.statusCode < 300;
}

void throwIfNotSuccess(const platform::HttpResponse& response, const QUrl& uri) {
  if (ok(response)) return;
  std::optional<QString> reasonPhrase;
  if (!response.reasonPhrase.isEmpty()) reasonPhrase = response.reasonPhrase;
  throw WebException(response.statusCode, response.text(), uri, std::move(reasonPhrase));
}

}  // namespace kestrix::core

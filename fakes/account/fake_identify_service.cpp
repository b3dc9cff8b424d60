/*
 * Serves the set identification as compact JSON from one handler registered on both paths of the
 * given server; the handler reads identification_ at each request, so setIdentification changes
 * the answer to later requests.
 */
#include "fakes/account/fake_identify_service.h"

#include <QJsonDocument>

namespace kestrix::fakes {

FakeIdentifyService::FakeIdentifyService(FakeHttpServer& server) {
  for (const QString& path : {QStringLiteral("/identify/fp/identify"),
                              QStringLiteral("/production/identify/fp/identify")}) {
    server.setRoute("POST", path, [this](const RecordedHttpRequest&) { return answer(); });
  }
}

FakeHttpResponse FakeIdentifyService::answer() const {
  if (!identification_) return {.status = 404, .body = "not identified"};
  return {.status = 200,
          .headers = {{"Content-Type", "application/json"}},
          .body = QJsonDocument(*identification_).toJson(QJsonDocument::Compact)};
}

}  // namespace kestrix::fakes

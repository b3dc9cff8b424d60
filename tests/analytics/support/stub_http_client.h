/*
 * Test HTTP client that records each request and answers with one configurable response. When
 * `offline` is set it throws a connection-kind transport exception instead.
 */
#pragma once

#include <QList>

#include "platform/http/http_client.h"
#include "platform/http/http_transport_exception.h"

namespace kestrix::analytics::test {

// Answers every request with `response`, or fails it as unreachable when `offline` is set.
class StubHttpClient : public platform::HttpClient {
 public:
  platform::HttpResponse response{200, QStringLiteral("OK"), {}, R"({"integrations":{}})"};
  bool offline = false;
  QList<platform::HttpRequest> requests;

  QCoro::Task<platform::HttpResponse> send(platform::HttpRequest request) override {
    // The request is recorded before the offline check, so refused requests also show up in
    // `requests`.
    requests.append(request);
    if (offline) {
      throw platform::HttpTransportException(platform::HttpTransportException::Kind::Connection,
                                             request.method, request.url,
                                             QStringLiteral("Connection refused"));
    }
    co_return response;
  }
};

}  // namespace kestrix::analytics::test

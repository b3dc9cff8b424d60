#pragma once

#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include "fakes/http/fake_http_response.h"
#include "fakes/http/fake_http_server.h"

namespace kestrix::fakes {

// The analytics vendor's settings endpoint on 127.0.0.1: answers
// GET /v1/projects/<write key>/settings with a settings document (or with whatever
// response a test sets), for the tests and the host's local services. Point the client at
// it with the settings host "http://127.0.0.1:<port>" (settingsHost()).
class FakeAnalyticsSettingsServer {
 public:
  // Starts serving `document` for `writeKey`; throws std::runtime_error without a free port.
  explicit FakeAnalyticsSettingsServer(QString writeKey,
                                       nlohmann::ordered_json document = sampleDocument(),
                                       QObject* parent = nullptr, ListeningSocket socket = {});

  // A document with two destinations and one routing rule.
  static nlohmann::ordered_json sampleDocument();

  // "http://127.0.0.1:<port>", the value of the "analytics.settings_host" setting.
  QString settingsHost() const { return settingsHostOn(server_.port()); }
  static QString settingsHostOn(quint16 port);
  QString settingsPath() const;

  // Serves `document` with status 200.
  void setDocument(const nlohmann::ordered_json& document);
  // Serves `response` as it is (any status, body or delay).
  void setResponse(FakeHttpResponse response);

  qsizetype requestCount() const { return server_.requests(settingsPath()).size(); }
  QList<RecordedHttpRequest> requests() const { return server_.requests(settingsPath()); }

 private:
  QString writeKey_;
  FakeHttpServer server_;
};

}  // namespace kestrix::fakes

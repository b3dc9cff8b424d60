/*
 * Serves one settings document on a fixed path built from the write key. setDocument turns a JSON
 * document into a 200 response, and setResponse replaces the route outright, so the last call
 * wins.
 */
#include "fakes/analytics_settings/fake_analytics_settings_server.h"

namespace kestrix::fakes {

FakeAnalyticsSettingsServer::FakeAnalyticsSettingsServer(QString writeKey,
                                                         nlohmann::ordered_json document,
                                                         QObject* parent, ListeningSocket socket)
    : writeKey_(std::move(writeKey)), server_(std::move(socket), parent) {
  setDocument(document);
}

nlohmann::ordered_json FakeAnalyticsSettingsServer::sampleDocument() {
  // ordered_json keeps the keys in the order written, so dump() sends them back in that order.
  return nlohmann::ordered_json::parse(R"({
    "integrations": {
      "AppsFlyer": {"appsFlyerDevKey": "local-dev-key", "appleAppID": "6450000000",
                    "trackAttributionData": true, "type": "ios"},
      "Facebook App Events": {"appId": "0000000000000000", "limitedDataUse": false,
                              "appEvents": {"Application Opened": "fb_mobile_activate_app"}}
    },
    "middlewareSettings": {
      "routingRules": [
        {"scope": "destinations", "target_type": "workspace::project::destination",
         "matchers": [{"type": "fql", "ir": "[\"=\", \"event\", {\"value\": \"Drop\"}]"}],
         "transformers": [[{"type": "drop"}]], "destinationName": "AppsFlyer"}
      ]
    }
  })");
}

QString FakeAnalyticsSettingsServer::settingsHostOn(quint16 port) {
  return FakeHttpServer::localUrl(port, QString()).toString();
}

QString FakeAnalyticsSettingsServer::settingsPath() const {
  return QStringLiteral("/v1/projects/") + writeKey_ + QStringLiteral("/settings");
}

void FakeAnalyticsSettingsServer::setDocument(const nlohmann::ordered_json& document) {
  FakeHttpResponse response;
  response.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
  // dump() with no indent gives single-line JSON; the status stays at the default 200.
  response.body = QByteArray::fromStdString(document.dump());
  setResponse(std::move(response));
}

void FakeAnalyticsSettingsServer::setResponse(FakeHttpResponse response) {
  // setRoute inserts by method and path, replacing the earlier response for GET on this path.
  server_.setRoute("GET", settingsPath(), std::move(response));
}

}  // namespace kestrix::fakes

#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

#include "fakes/http/fake_http_server.h"

namespace kestrix::fakes {

// The geo-location service on 127.0.0.1, for tests and the host's local services.
// GET /v1/resolve_geo answers 200 with the set user info when the request carries
// "Authorization: Basic <lower-case hex SHA-1 of the service key>", 401 otherwise; an
// override answer replaces that (a failure, a slow or broken answer).
class FakeGeoServer : public QObject {
  Q_OBJECT

 public:
  explicit FakeGeoServer(QString serviceKey, QObject* parent = nullptr, ListeningSocket socket = {});

  // The base address to give the client ("http://127.0.0.1:<port>").
  QUrl baseUrl() const { return baseUrlOn(server_.port()); }
  static QUrl baseUrlOn(quint16 port) { return FakeHttpServer::localUrl(port, QString()); }

  // The JSON object answered to authorised lookups (a US address by default).
  void setUserInfo(QJsonObject userInfo) { userInfo_ = std::move(userInfo); }
  // Answers every lookup with `response`, whatever its authorisation; nothing goes back to
  // the normal answers.
  void setOverride(std::optional<FakeHttpResponse> response) { override_ = std::move(response); }

  QList<RecordedHttpRequest> lookups() const;

  static QJsonObject defaultUserInfo();

 private:
  FakeHttpResponse answer(const RecordedHttpRequest& request) const;

  FakeHttpServer server_;
  QString expectedAuthorization_;
  QJsonObject userInfo_;
  std::optional<FakeHttpResponse> override_;
};

}  // namespace kestrix::fakes

/*
 * Answers geo lookups on one path. The expected Authorization value is computed once from the
 * service key, the handler reads the current user info and override at each request, and lookups()
 * filters the recorded requests by that path.
 */
#include "fakes/geo/fake_geo_server.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace kestrix::fakes {
namespace {

const QString kPath = QStringLiteral("/v1/resolve_geo");

}  // namespace

FakeGeoServer::FakeGeoServer(QString serviceKey, QObject* parent, ListeningSocket socket)
    : QObject(parent),
      server_(std::move(socket)),
      expectedAuthorization_(
          QStringLiteral("Basic ") +
          QString::fromLatin1(
              QCryptographicHash::hash(serviceKey.toUtf8(), QCryptographicHash::Sha1).toHex())),
      userInfo_(defaultUserInfo()) {
  server_.setRoute("GET", kPath,
                   [this](const RecordedHttpRequest& request) { return answer(request); });
}

QList<RecordedHttpRequest> FakeGeoServer::lookups() const { return server_.requests(kPath); }

QJsonObject FakeGeoServer::defaultUserInfo() {
  return {
      {QStringLiteral("country"), QStringLiteral("United States")},
      {QStringLiteral("country_code"), QStringLiteral("US")},
      {QStringLiteral("city"), QStringLiteral("New York")},
      {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
      {QStringLiteral("latitude"), 40.7128},
      {QStringLiteral("longitude"), -74.006},
  };
}

FakeHttpResponse FakeGeoServer::answer(const RecordedHttpRequest& request) const {
  // The override is checked first, so it answers even requests without authorisation.
  if (override_) return *override_;
  // A missing header gives an empty optional, which never equals the expected value, so it gets
  // 401.
  if (request.headers.value(u"Authorization") != expectedAuthorization_) {
    return {.status = 401, .body = "unauthorized"};
  }
  return {.status = 200,
          .headers = {{"Content-Type", "application/json"}},
          .body = QJsonDocument(userInfo_).toJson(QJsonDocument::Compact)};
}

}  // namespace kestrix::fakes

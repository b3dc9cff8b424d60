#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

#include "fakes/http/fake_http_server.h"

namespace kestrix::fakes {

class FakeAccountBackend;

// The user-profile service on its own port: GET "/" with a bearer token of the account
// backend answers the profile set for the token's user (JSON text) with 200, 404 when the
// user has none, and 401 for an unknown token. A deleted account's profile goes with it.
class FakeProfileService {
 public:
  explicit FakeProfileService(const FakeAccountBackend& accounts, ListeningSocket socket = {});

  FakeHttpServer& server() { return server_; }
  // The service's address, the app's "profile.baseUrl".
  QUrl url() const { return urlOn(server_.port()); }
  static QUrl urlOn(quint16 port) { return FakeHttpServer::localUrl(port); }
  void setProfile(const QString& email, QByteArray profileJson);

 private:
  FakeHttpResponse answer(const RecordedHttpRequest& request) const;

  const FakeAccountBackend& accounts_;
  FakeHttpServer server_;
  QHash<QString, QByteArray> profiles_;
};

}  // namespace kestrix::fakes

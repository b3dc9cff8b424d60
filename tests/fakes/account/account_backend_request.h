#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

#include "fakes/account/fake_account_backend.h"

namespace kestrix::fakes::test {

// A request of the account backend and its answer; status -1 when none came.
struct AccountBackendAnswer {
  int status = -1;
  QByteArray body;
};

// Sends `method` to `pathAndQuery` (percent-encoded, after "/account") of the backend, with
// `bearer` as bearer token unless it is empty.
inline AccountBackendAnswer askAccount(FakeAccountBackend& backend, const QByteArray& method,
                                       const QString& pathAndQuery, const QString& bearer = {}) {
  QNetworkRequest request(QUrl(backend.origin().toString() + QStringLiteral("/account") + pathAndQuery,
                               QUrl::StrictMode));
  if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
  QNetworkAccessManager network;
  const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method));
  QSignalSpy finished(reply.get(), &QNetworkReply::finished);
  if (!finished.wait(10000)) return {};
  return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// GETs `pathAndQuery` of the backend, with the service token as bearer when `withServiceToken`.
inline AccountBackendAnswer getAccount(FakeAccountBackend& backend, const QString& pathAndQuery,
                                       bool withServiceToken = false) {
  return askAccount(backend, "GET", pathAndQuery, withServiceToken ? backend.serviceToken() : QString());
}

// The same with `query` (names and plain values) after `path`.
inline AccountBackendAnswer getAccount(FakeAccountBackend& backend, const QString& path,
                                       const QList<std::pair<QString, QString>>& query) {
  QUrlQuery items;
  items.setQueryItems(query);
  return getAccount(backend, path + u'?' + items.query(QUrl::FullyEncoded));
}

}  // namespace kestrix::fakes::test

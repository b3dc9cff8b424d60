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

// A GET of the account backend and its answer; status -1 when none came.
struct AccountBackendAnswer {
  int status = -1;
  QByteArray body;
};

// GETs `pathAndQuery` (percent-encoded, after "/account") of the backend, with the service
// token as bearer when `withServiceToken`.
inline AccountBackendAnswer getAccount(FakeAccountBackend& backend, const QString& pathAndQuery,
                                       bool withServiceToken = false) {
  QNetworkRequest request(QUrl(backend.origin().toString() + QStringLiteral("/account") + pathAndQuery,
                               QUrl::StrictMode));
  if (withServiceToken) request.setRawHeader("Authorization", "Bearer " + backend.serviceToken().toUtf8());
  QNetworkAccessManager network;
  const std::unique_ptr<QNetworkReply> reply(network.get(request));
  QSignalSpy finished(reply.get(), &QNetworkReply::finished);
  if (!finished.wait(10000)) return {};
  return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The same with `query` (names and plain values) after `path`.
inline AccountBackendAnswer getAccount(FakeAccountBackend& backend, const QString& path,
                                       const QList<std::pair<QString, QString>>& query) {
  QUrlQuery items;
  items.setQueryItems(query);
  return getAccount(backend, path + u'?' + items.query(QUrl::FullyEncoded));
}

}  // namespace kestrix::fakes::test

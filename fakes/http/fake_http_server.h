#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>
#include <functional>

#include "fakes/http/fake_http_response.h"
#include "fakes/http/listening_socket.h"
#include "fakes/http/recorded_http_request.h"

namespace kestrix::fakes {

// An HTTP server on 127.0.0.1 and a free port, for tests and the host's local services.
// Speaks plain HTTP, or HTTPS when given a certificate and key.
// Routes match method and path exactly (the query is not part of the match); every request
// is recorded, matched or not; a request without a route goes to the fallback, else is
// answered 404.
class FakeHttpServer : public QAbstractHttpServer {
  Q_OBJECT

 public:
  using Handler = std::function<FakeHttpResponse(const RecordedHttpRequest&)>;

  // Start listening; throw std::runtime_error when no port can be had.
  explicit FakeHttpServer(QObject* parent = nullptr);
  // Plain HTTP on `socket`, opened earlier (possibly on another thread).
  explicit FakeHttpServer(ListeningSocket socket, QObject* parent = nullptr);
  FakeHttpServer(const QSslCertificate& certificate, const QSslKey& privateKey,
                 QObject* parent = nullptr);
  ~FakeHttpServer() override;

  quint16 port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `pathAndQuery`: where a plain server on `port` answers.
  static QUrl localUrl(quint16 port, const QString& pathAndQuery = QStringLiteral("/"));
  // "http://127.0.0.1:<port>" (or "https://...") followed by `pathAndQuery`, which starts
  // with "/".
  QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

  // Answers every request on the route with `response`.
  void setRoute(const QByteArray& method, const QString& path, FakeHttpResponse response);
  // Answers the route's requests with `responses` in turn; the last one repeats. Throws
  // std::invalid_argument when `responses` is empty.
  void setRoute(const QByteArray& method, const QString& path, QList<FakeHttpResponse> responses);
  // Answers the route's requests with what `handler` makes of them.
  void setRoute(const QByteArray& method, const QString& path, Handler handler);
  // Answers the requests no route matches (paths with identifiers in them) instead of 404.
  void setFallback(Handler handler) { fallback_ = std::move(handler); }

  const QList<RecordedHttpRequest>& requests() const { return requests_; }
  QList<RecordedHttpRequest> requests(const QString& path) const;
  // The most bytes of one answer's body held in memory at a time so far: a body given as
  // bytes counts whole, one read from a file a piece (FileBodySender) at most.
  qint64 largestBodyHeld() const { return largestBodyHeld_; }

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:

  QString scheme_ = QStringLiteral("http");
  quint16 port_ = 0;
  QHash<QString, Handler> routes_;
  Handler fallback_;
  QList<RecordedHttpRequest> requests_;
  qint64 largestBodyHeld_ = 0;
};

}  // namespace kestrix::fakes

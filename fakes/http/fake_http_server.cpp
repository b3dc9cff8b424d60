/*
 * Runs a small HTTP server on a listening socket: each request is recorded, matched to a handler
 * by upper-cased method and encoded path, and turned into raw response bytes written straight to
 * the socket. The handler's FakeHttpResponse decides the status, headers, delay and how the body
 * ends; a file body is handed to FileBodySender to stream after the headers. The routes, the
 * fallback, the request log and the largest body held are state shared by the setters and
 * handleRequest.
 */
#include "fakes/http/fake_http_server.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <unistd.h>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "fakes/http/file_body_sender.h"

namespace kestrix::fakes {

namespace {

QString routeKey(const QByteArray& method, const QString& path) {
  // Upper-casing makes "get" and "GET" the same route; the path is compared exactly, so it must be
  // given in the encoded form the recorded path has.
  return QString::fromLatin1(method.toUpper()) + u' ' + path;
}

QByteArray methodName(QHttpServerRequest::Method method) {
  // The enum key's name, upper-cased: Get becomes "GET", the form routeKey uses.
  return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method)))
      .toUpper();
}

RecordedHttpRequest record(const QHttpServerRequest& request) {
  RecordedHttpRequest recorded;
  recorded.method = methodName(request.method());
  // FullyEncoded keeps percent-escapes, so routes and handlers see the path as sent, such as
  // "/a%20b".
  recorded.path = request.url().path(QUrl::FullyEncoded);
  recorded.rawQuery = request.url().query(QUrl::FullyEncoded);
  recorded.query = request.query();
  for (const auto& [name, value] : request.headers()) {
    recorded.headers.add(QString::fromUtf8(name), QString::fromUtf8(value));
  }
  recorded.body = request.body();
  return recorded;
}

QByteArray usualReasonPhrase(int status) {
  static const QHash<int, QByteArray> phrases{
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {204, "No Content"},
      {301, "Moved Permanently"},
      {302, "Found"},
      {303, "See Other"},
      {304, "Not Modified"},
      {307, "Temporary Redirect"},
      {308, "Permanent Redirect"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {409, "Conflict"},
      {422, "Unprocessable Entity"},
      {429, "Too Many Requests"},
      {500, "Internal Server Error"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
  };
  return phrases.value(status);
}

using Ending = FakeHttpResponse::Ending;

// The status line, the headers and, unless the body comes from a file, the body.
QByteArray serialize(const FakeHttpResponse& response, bool withBody) {
  const QByteArray reason = response.reasonPhrase.isEmpty() ? usualReasonPhrase(response.status)
                                                            : response.reasonPhrase;
  QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
  for (const auto& [name, value] : response.headers) bytes += name + ": " + value + "\r\n";
  // A file body is always announced by its part length and sent complete, whatever `ending` says;
  // its bytes are not added here.
  if (response.bodyFile) {
    return bytes + "Content-Length: " + QByteArray::number(response.bodyFile->length) + "\r\n\r\n";
  }
  bytes += response.ending == Ending::unannounced
               ? QByteArray("Connection: close\r\n\r\n")
               : "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
  // A HEAD answer keeps the Content-Length of the full body but sends none of it.
  if (!withBody) return bytes;
  const bool cut = response.ending == Ending::cutAndClosed || response.ending == Ending::cutAndSilent;
  // Cut endings send half the body, rounded down: an 11-byte body announced as 11 sends 5 bytes.
  return bytes + (cut ? response.body.left(response.body.size() / 2) : response.body);
}

void answer(QTcpSocket* socket, const QByteArray& bytes, Ending ending,
            const std::optional<FakeHttpResponse::FilePart>& bodyFile) {
  socket->write(bytes);
  if (bodyFile) {
    FileBodySender::start(*socket, *bodyFile);
  } else if (ending == Ending::cutAndClosed || ending == Ending::unannounced) {
    // disconnectFromHost closes once the written bytes have gone out; cutAndSilent leaves the
    // connection open, so the client waits for bytes that never come.
    socket->disconnectFromHost();
  }
}

}  // namespace

FakeHttpServer::FakeHttpServer(QObject* parent) : FakeHttpServer(ListeningSocket(), parent) {}

FakeHttpServer::FakeHttpServer(ListeningSocket socket, QObject* parent) : QAbstractHttpServer(parent) {
  auto* listener = new QTcpServer(this);
  // take() hands the descriptor over; if the listener refuses it, it is closed here so it does not
  // leak before the throw.
  const qintptr descriptor = socket.take();
  if (!listener->setSocketDescriptor(descriptor)) {
    ::close(static_cast<int>(descriptor));
    throw std::runtime_error("FakeHttpServer: cannot serve on the given socket: " +
                             listener->errorString().toStdString());
  }
  bind(listener);
  port_ = socket.port();
}

FakeHttpServer::FakeHttpServer(const QSslCertificate& certificate, const QSslKey& privateKey,
                               QObject* parent)
    : QAbstractHttpServer(parent), scheme_(QStringLiteral("https")) {
  sslSetup(certificate, privateKey);  // only connections accepted later use it
  // Port 0 asks for any free port; listen() returns 0 when it fails.
  port_ = listen(QHostAddress::LocalHost, 0);
  if (port_ == 0) throw std::runtime_error("FakeHttpServer: cannot listen on 127.0.0.1");
}

FakeHttpServer::~FakeHttpServer() = default;

QUrl FakeHttpServer::localUrl(quint16 port, const QString& pathAndQuery) {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery));
}

QUrl FakeHttpServer::url(const QString& pathAndQuery) const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme_).arg(port_).arg(pathAndQuery));
}

void FakeHttpServer::setRoute(const QByteArray& method, const QString& path,
                              FakeHttpResponse response) {
  setRoute(method, path, [response](const RecordedHttpRequest&) { return response; });
}

void FakeHttpServer::setRoute(const QByteArray& method, const QString& path,
                              QList<FakeHttpResponse> responses) {
  if (responses.isEmpty()) throw std::invalid_argument("FakeHttpServer: no responses for route");
  // The queue is shared, so every copy of the handler takes from the same list: [A, B] answers A,
  // then B, then B again.
  auto queue = std::make_shared<QList<FakeHttpResponse>>(std::move(responses));
  setRoute(method, path, [queue](const RecordedHttpRequest&) {
    return queue->size() > 1 ? queue->takeFirst() : queue->first();
  });
}

void FakeHttpServer::setRoute(const QByteArray& method, const QString& path, Handler handler) {
  // A second route for the same method and path replaces the first.
  routes_.insert(routeKey(method, path), std::move(handler));
}

QList<RecordedHttpRequest> FakeHttpServer::requests(const QString& path) const {
  QList<RecordedHttpRequest> matching;
  for (const auto& request : requests_) {
    if (request.path == path) matching.append(request);
  }
  return matching;
}

bool FakeHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  // The request is logged before its route is looked up, so unmatched and fallback requests are
  // recorded too.
  requests_.append(record(request));
  const RecordedHttpRequest& recorded = requests_.last();
  const auto route = routes_.constFind(routeKey(recorded.method, recorded.path));
  const FakeHttpResponse response =
      route != routes_.cend() ? (*route)(recorded)
      : fallback_             ? fallback_(recorded)
                              : FakeHttpResponse{.status = 404, .body = "no route"};

  const bool withBody = recorded.method != "HEAD";
  const QByteArray bytes = serialize(response, withBody);
  // For HEAD the file part is dropped as well, so nothing is streamed.
  const std::optional<FakeHttpResponse::FilePart> bodyFile = withBody ? response.bodyFile : std::nullopt;
  // A file part longer than kPieceBytes counts as kPieceBytes; a byte body counts whole, even for
  // HEAD.
  largestBodyHeld_ = std::max(largestBodyHeld_, bodyFile ? std::min(bodyFile->length, FileBodySender::kPieceBytes)
                                                         : qint64(response.body.size()));
  if (response.delay.count() <= 0) {
    answer(socket, bytes, response.ending, bodyFile);
  } else {
    // Timed on the socket: the answer is dropped when the connection is gone by then.
    QTimer::singleShot(response.delay, socket, [socket, bytes, ending = response.ending, bodyFile] {
      answer(socket, bytes, ending, bodyFile);
    });
  }
  return true;
}

// Never called: handleRequest() takes every request.
void FakeHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

}  // namespace kestrix::fakes

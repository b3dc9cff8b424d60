/*
 * Tests NetworkHttpClient against real loopback sockets. Every status comes back as a response,
 * and method, query, headers and body arrive unchanged. Time-outs, body caps, refused connections,
 * untrusted certificates, policy violations and malformed headers raise typed exceptions,
 * redirects are followed only within the URL policy, and no exception text carries query secrets
 * or personal path segments. await runs a request's task to its end and keeps either the response
 * or the exception, and errorOf picks that exception out when it has the type asked for.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "fakes/http/fake_http_server.h"
#include "platform/http/http_response_too_large_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/http/http_url_policy_exception.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"
#include "self_signed_certificate.h"

namespace tst_network_http_client {

using namespace kestrix::platform;
using kestrix::fakes::FakeHttpResponse;
using kestrix::fakes::FakeHttpServer;
using namespace std::chrono_literals;

namespace {

// After await exactly one of the two is set, since the coroutine either assigns the response or
// catches.
struct Outcome {
  std::optional<HttpResponse> response;
  std::exception_ptr error;
};

// The inner coroutine catches any exception, so the test can inspect it as a value instead of it
// escaping the test slot.
Outcome await(QCoro::Task<HttpResponse> task) {
  Outcome outcome;
  // outcome is passed by reference and outlives the coroutine, because waitFor blocks until it
  // finishes.
  QCoro::waitFor([](QCoro::Task<HttpResponse> task, Outcome& outcome) -> QCoro::Task<> {
    try {
      outcome.response = co_await std::move(task);
    } catch (...) {
      outcome.error = std::current_exception();
    }
  }(std::move(task), outcome));
  return outcome;
}

// Returns a copy of the stored exception when it is an Exception or derived from one; no error, or
// one of another type, gives nullopt.
template <typename Exception>
std::optional<Exception> errorOf(const Outcome& outcome) {
  if (!outcome.error) return std::nullopt;
  try {
    std::rethrow_exception(outcome.error);
  } catch (const Exception& error) {
    return error;
  } catch (...) {
  }
  return std::nullopt;
}

// A loopback port that nothing listens on.
quint16 closedPort() {
  // The probe closes its ephemeral port when it is destroyed on return, so connecting to that port
  // is expected to be refused.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A loopback server that answers every request with an endless chunked body, writing the
// next chunk whenever the socket has sent the last one, and counts the body bytes it wrote
// before the client went away.
class EndlessChunkedServer : public QObject {
 public:
  // Listens on an ephemeral loopback port and serves each new connection separately.
  EndlessChunkedServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  // The path is ignored, since the server answers any request the same way.
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/endless").arg(server_.serverPort())); }
  qint64 bodyBytesWritten() const { return written_; }
  bool clientLeft() const { return left_; }

 private:
  // Each connection uses socket as its context object, so all three go away with it after
  // deleteLater.
  void serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // Waits for the blank line ending the headers; started_ is shared by the whole server, so
      // only the first request it gets is answered.
      if (!socket->readAll().contains("\r\n\r\n") || started_) return;
      started_ = true;
      socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/plain\r\n\r\n");
      writeChunk(socket);
    });
    // Writes the next chunk only once the socket buffer is empty, so the server is paced by what
    // the client actually takes instead of queuing memory.
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
      if (socket->bytesToWrite() == 0) writeChunk(socket);
    });
    // left_ records that the client closed its side, which the chunked test waits for.
    connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
      left_ = true;
      socket->deleteLater();
    });
  }
  void writeChunk(QTcpSocket* socket) {
    // Built once: the size line is the length in hex (262144 is 40000), then the payload and its
    // closing CRLF.
    static const QByteArray chunk = QByteArray::number(kChunkBytes, 16) + "\r\n" +
                                    QByteArray(kChunkBytes, 'x') + "\r\n";
    // Stops once the client is gone or 1 GiB has gone out; no terminating zero-size chunk is ever
    // sent, so the body never ends.
    if (socket->state() != QAbstractSocket::ConnectedState || written_ >= kMaxBytes) return;
    socket->write(chunk);
    // Counts payload bytes only, not framing, so the total compares directly with body limits.
    written_ += kChunkBytes;
  }

  static constexpr qint64 kChunkBytes = 256 * 1024;
  // Far past any limit a test sets; the server stops there should the client never do.
  static constexpr qint64 kMaxBytes = qint64(1) << 30;
  QTcpServer server_;
  qint64 written_ = 0;
  bool started_ = false;
  bool left_ = false;
};

}  // namespace

class TestNetworkHttpClient : public QObject {
  Q_OBJECT

 private slots:
  // The fake sends its usual phrase unless sentReason is set; the client must report the phrase
  // that came over the wire, and the 599 row expects an empty one.
  void answersEveryStatusAsResponse_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("sentReason");  // empty: the fake sends the usual one
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("200") << 200 << QByteArray() << "OK" << QByteArray("{\"a\":1}");
    QTest::newRow("204 empty") << 204 << QByteArray() << "No Content" << QByteArray();
    QTest::newRow("400") << 400 << QByteArray() << "Bad Request" << QByteArray("invalid value");
    QTest::newRow("401") << 401 << QByteArray() << "Unauthorized" << QByteArray("expired");
    QTest::newRow("404") << 404 << QByteArray() << "Not Found" << QByteArray("missing");
    QTest::newRow("500 own reason") << 500 << QByteArray("Server Melted") << "Server Melted"
                                    << QByteArray("oops");
    QTest::newRow("599 no reason") << 599 << QByteArray() << "" << QByteArray("x");
  }
  // Error statuses such as 404 and 500 raise no exception here; they come back as responses with
  // body and headers.
  void answersEveryStatusAsResponse() {
    QFETCH(int, status);
    QFETCH(QByteArray, sentReason);
    QFETCH(QString, reason);
    QFETCH(QByteArray, body);
    FakeHttpServer server;
    server.setRoute("GET", "/item",
                    FakeHttpResponse{.status = status,
                                     .reasonPhrase = sentReason,
                                     .headers = {{"X-Trace-Id", "abc-1"}},
                                     .body = body});
    NetworkHttpClient client;

    const Outcome outcome = await(client.get(server.url("/item")));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.response->statusCode, status);
    QCOMPARE(outcome.response->reasonPhrase, reason);
    QCOMPARE(outcome.response->body, body);
    // Looked up in lower case, so header names read from the wire are case-insensitive as well.
    QCOMPARE(outcome.response->headers.value(u"x-trace-id"), QStringLiteral("abc-1"));
  }

  void sendsMethodQueryHeadersAndBody_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("GET") << QByteArray("GET") << QByteArray();
    QTest::newRow("POST") << QByteArray("POST") << QByteArray("{\"email\":\"a@b.c\"}");
    QTest::newRow("PUT") << QByteArray("PUT") << QByteArray("x=1");
    QTest::newRow("PATCH") << QByteArray("PATCH") << QByteArray("y=2");
    QTest::newRow("DELETE") << QByteArray("DELETE") << QByteArray();
  }
  void sendsMethodQueryHeadersAndBody() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    FakeHttpServer server;
    // The route matches only the row's method, so a 200 also shows the method arrived as sent.
    server.setRoute(method, "/users/current", FakeHttpResponse{});
    NetworkHttpClient client;
    HttpHeaders headers{{"Authorization", "Bearer t0k"}, {"content-type", "application/json"}};

    // The query is percent-encoded, and rawQuery below must match it byte for byte, so the client
    // may neither re-encode nor decode it.
    const QUrl url = server.url("/users/current?email=A%20b%40c.d&sid=1");
    const Outcome outcome =
        await(client.send({.method = method, .url = url, .headers = headers, .body = body}));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.response->statusCode, 200);
    QCOMPARE(server.requests().size(), 1);
    const auto& received = server.requests().first();
    QCOMPARE(received.method, method);
    QCOMPARE(received.path, QStringLiteral("/users/current"));
    QCOMPARE(received.rawQuery, QStringLiteral("email=A%20b%40c.d&sid=1"));
    QCOMPARE(received.headers.value(u"authorization"), QStringLiteral("Bearer t0k"));
    QCOMPARE(received.headers.value(u"Content-Type"), QStringLiteral("application/json"));
    QCOMPARE(received.body, body);
    // No Cookie header shows the client adds none of its own to a request that set none.
    QVERIFY(!received.headers.contains(u"Cookie"));
  }

  // HEAD answers what a GET would, without the body: a body past the cap is only announced,
  // so it is no failure.
  void headAnswersStatusAndHeadersOnly() {
    FakeHttpServer server;
    // 8192 bytes is eight times the 1024 cap set below.
    const FakeHttpResponse file{.headers = {{"ETag", "\"v7\""}}, .body = QByteArray(8192, 'x')};
    server.setRoute("HEAD", "/video.mp4", file);
    server.setRoute("HEAD", "/gone", FakeHttpResponse{.status = 404, .headers = {{"ETag", "\"x\""}}});
    NetworkHttpClient client(NetworkHttpClient::Options{.maxBodyBytes = 1024});

    const Outcome found = await(client.head(server.url("/video.mp4")));
    const Outcome gone = await(client.head(server.url("/gone")));

    QVERIFY(!found.error);
    QCOMPARE(found.response->statusCode, 200);
    QCOMPARE(found.response->headers.value(u"etag"), QStringLiteral("\"v7\""));
    // Content-Length announces all 8192 bytes while no body is read, so the cap is never reached.
    QCOMPARE(found.response->headers.value(u"Content-Length"), QStringLiteral("8192"));
    QVERIFY(found.response->body.isEmpty());
    QVERIFY(!gone.error);
    QCOMPARE(gone.response->statusCode, 404);
    QCOMPARE(gone.response->headers.value(u"ETag"), QStringLiteral("\"x\""));
    QCOMPARE(server.requests().first().method, QByteArray("HEAD"));
  }

  void timeoutRaisesTransportTimeout() {
    FakeHttpServer server;
    server.setRoute("GET", "/slow", FakeHttpResponse{.delay = 10s});
    NetworkHttpClient client;

    // The request's own 50ms time-out races a 10s delay.
    const Outcome outcome =
        await(client.send({.url = server.url("/slow?token=s3cret"), .timeout = 50ms}));

    const auto error = errorOf<HttpTransportException>(outcome);
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpTransportException::Kind::Timeout);
    // The path stays in the message for diagnosis while the query is dropped, both from what() and
    // from the URL the exception keeps.
    QVERIFY(QByteArray(error->what()).contains("/slow"));
    QVERIFY(!QByteArray(error->what()).contains("s3cret"));
    QVERIFY(!error->url().contains("s3cret"));
  }

  // A server that never answers: the client's default time-out ends requests that set none,
  // while a request's own time-out takes precedence over the default.
  void requestsWithoutTimeOutGetTheDefault() {
    FakeHttpServer server;
    server.setRoute("GET", "/silent", FakeHttpResponse{.delay = 10min});
    // 200ms is four times the 50ms default but far under the request's own 10s, so only the
    // default could cut it off.
    server.setRoute("GET", "/late", FakeHttpResponse{.body = "late", .delay = 200ms});
    NetworkHttpClient client(NetworkHttpClient::Options{.defaultTimeout = 50ms});

    const auto error = errorOf<HttpTransportException>(await(client.get(server.url("/silent"))));
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpTransportException::Kind::Timeout);

    const Outcome own = await(client.send({.url = server.url("/late"), .timeout = 10s}));
    QVERIFY(!own.error);
    QCOMPARE(own.response->body, QByteArray("late"));
  }

  void responseBodiesAreCapped_data() {
    QTest::addColumn<qint64>("bodySize");
    QTest::addColumn<std::optional<qint64>>("requestLimit");
    QTest::addColumn<bool>("accepted");
    // With the cap at 1024, 1024 bytes pass and 1025 fail; a per-request limit of 4096 replaces
    // the default both ways.
    QTest::newRow("at the default") << qint64(1024) << std::optional<qint64>() << true;
    QTest::newRow("past the default") << qint64(1025) << std::optional<qint64>() << false;
    // 8 << 20 is 8 MiB, far past the cap.
    QTest::newRow("far past the default") << qint64(8 << 20) << std::optional<qint64>() << false;
    QTest::newRow("raised by the caller") << qint64(4096) << std::optional<qint64>(4096) << true;
    QTest::newRow("past the raised limit") << qint64(4097) << std::optional<qint64>(4096) << false;
  }
  void responseBodiesAreCapped() {
    QFETCH(qint64, bodySize);
    QFETCH(std::optional<qint64>, requestLimit);
    QFETCH(bool, accepted);
    FakeHttpServer server;
    server.setRoute("GET", "/big", FakeHttpResponse{.body = QByteArray(bodySize, 'x')});
    NetworkHttpClient client(NetworkHttpClient::Options{.maxBodyBytes = 1024});

    const Outcome outcome = await(
        client.send({.url = server.url("/big?token=s3cret"), .maxBodyBytes = requestLimit}));

    if (accepted) {
      QVERIFY(!outcome.error);
      QCOMPARE(outcome.response->body.size(), bodySize);
      return;
    }
    const auto error = errorOf<HttpResponseTooLargeException>(outcome);
    QVERIFY(error);
    // The reported limit is the one that applied: the request's own if set, else the client's
    // 1024.
    QCOMPARE(error->limitBytes(), requestLimit.value_or(1024));
    QVERIFY(QByteArray(error->what()).contains("/big: response body larger than"));
    QVERIFY(!QByteArray(error->what()).contains("s3cret"));
  }

  // A body without a length (chunked) is cut off as soon as the bytes so far pass the limit,
  // not held until it ends or the request times out, whatever the request carried.
  void chunkedBodiesAreCappedWhileTheyArrive_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("GET") << QByteArray("GET") << QByteArray();
    QTest::newRow("POST with a body") << QByteArray("POST") << QByteArray(R"({"value":"a@b.test"})");
    QTest::newRow("PATCH with a body") << QByteArray("PATCH") << QByteArray(R"({"monitoring_enabled":true})");
    QTest::newRow("DELETE with a body") << QByteArray("DELETE") << QByteArray(R"({"ids":[1]})");
  }
  void chunkedBodiesAreCappedWhileTheyArrive() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    EndlessChunkedServer server;
    // The cap is 1 MiB while the server would go on to 1 GiB, so only the cap can end the exchange
    // early; 20s is long enough that the time-out isn't what ends it.
    NetworkHttpClient client(NetworkHttpClient::Options{.maxBodyBytes = 1 << 20});

    const Outcome outcome = await(client.send({.method = method,
                                               .url = server.url(),
                                               .headers = HttpHeaders{{"Content-Type", "application/json"}},
                                               .body = body,
                                               .timeout = 20s}));

    const auto error = errorOf<HttpResponseTooLargeException>(outcome);
    QVERIFY(error);
    // Waits until the server sees the disconnect, which shows the client dropped the connection
    // rather than merely stopping reading.
    QTRY_VERIFY(server.clientLeft());
    // 16 MiB (64 chunks) leaves room above the 1 MiB cap for socket buffering while staying far
    // below the 1 GiB the server would reach if never cut off.
    QVERIFY2(server.bodyBytesWritten() < (qint64(16) << 20),
             QByteArray::number(server.bodyBytesWritten()));
  }

  // Personal path segments stay out of exception texts: e-mail addresses always, other
  // segments when the request marks them private.
  void exceptionTextsRedactPersonalPathSegments_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("privateTrailingSegments");
    QTest::addColumn<QString>("secret");
    // %40 is an encoded @, which must be recognised before an address can be matched.
    QTest::newRow("encoded address") << "/users/exist/nobody%40example.com" << 0 << "nobody";
    QTest::newRow("plain address") << "/users/exist/nobody@example.com" << 0 << "nobody";
    QTest::newRow("marked private") << "/users/exist/nobody" << 1 << "nobody";
  }
  void exceptionTextsRedactPersonalPathSegments() {
    QFETCH(QString, path);
    QFETCH(int, privateTrailingSegments);
    QFETCH(QString, secret);
    NetworkHttpClient client;
    // A refused connection produces an error text without any server, so redaction is checked on
    // the transport path.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(closedPort()).arg(path));

    const auto error = errorOf<HttpTransportException>(
        await(client.send({.url = url, .privateTrailingSegments = privateTrailingSegments})));

    QVERIFY(error);
    QVERIFY2(!QByteArray(error->what()).contains(secret.toUtf8()), error->what());
    // The leading segments survive, which shows only the personal one was replaced.
    QVERIFY(QByteArray(error->what()).contains("/users/exist/<redacted>"));
  }

  void connectionRefusedRaisesTransportConnection() {
    NetworkHttpClient client;
    // The code query value must stay out of the error text too.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/x?code=123456").arg(closedPort()));

    const Outcome outcome = await(client.get(url));

    const auto error = errorOf<HttpTransportException>(outcome);
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpTransportException::Kind::Connection);
    QVERIFY(!QByteArray(error->what()).contains("123456"));
  }

  void untrustedCertificateRaisesTransportTls() {
    // A fresh self-signed certificate that the client has no reason to trust, so the handshake has
    // to fail.
    const auto selfSigned = SelfSignedCertificate::forLoopback();
    FakeHttpServer server(selfSigned.certificate, selfSigned.privateKey);
    server.setRoute("GET", "/", FakeHttpResponse{});
    NetworkHttpClient client;

    const Outcome outcome = await(client.get(server.url("/?token=s3cret")));

    const auto error = errorOf<HttpTransportException>(outcome);
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpTransportException::Kind::Tls);
    QVERIFY(!QByteArray(error->what()).contains("s3cret"));
    // No request was recorded, so the failure happened at the handshake before any HTTP was sent.
    QVERIFY(server.requests().isEmpty());
  }

  void refusesUrlsOutsidePolicyBeforeSending_data() {
    QTest::addColumn<QString>("url");
    // Every row carries a key query value to check redaction; "no host" uses https but has an
    // empty authority.
    QTest::newRow("plain http, public host") << "http://192.0.2.1/v1/resolve?key=s3cret";
    QTest::newRow("plain http, private host") << "http://10.0.0.7/a?key=s3cret";
    QTest::newRow("plain http, name like loopback") << "http://127.0.0.1.example.com/?key=s3cret";
    QTest::newRow("other scheme") << "ftp://127.0.0.1/file?key=s3cret";
    QTest::newRow("no host") << "https:///path?key=s3cret";
  }
  void refusesUrlsOutsidePolicyBeforeSending() {
    QFETCH(QString, url);
    NetworkHttpClient client;

    // Not awaited yet, so isReady below shows the refusal came before the task waited on anything.
    QCoro::Task<HttpResponse> task = client.get(QUrl(url));

    // Refused before anything was started: the task has already finished.
    QVERIFY(task.isReady());
    const auto error = errorOf<HttpUrlPolicyException>(await(std::move(task)));
    QVERIFY(error);
    QVERIFY(!QByteArray(error->what()).contains("s3cret"));
  }

  void refusesHeadersThatWouldSplitTheRequest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("CRLF in value") << "X-Email" << "a@b.c\r\nX-Injected: 1";
    QTest::newRow("LF in value") << "X-Email" << "a@b.c\nX-Injected: 1";
    // QChar(0) is appended on its own because a string literal would end at the NUL.
    QTest::newRow("NUL in value") << "X-Email" << QString("a") + QChar(0) + "b";
    QTest::newRow("space in name") << "X Email" << "a";
    QTest::newRow("colon in name") << "X-Email:" << "a";
    QTest::newRow("empty name") << "" << "a";
  }
  void refusesHeadersThatWouldSplitTheRequest() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    FakeHttpServer server;
    NetworkHttpClient client;

    // The header list goes in through get's second argument.
    QCoro::Task<HttpResponse> task = client.get(server.url("/"), {{name, value}});

    QVERIFY(task.isReady());
    // Bad names or values fail with invalid_argument before any I/O, like policy refusals, and
    // nothing reaches the server.
    QVERIFY(errorOf<std::invalid_argument>(await(std::move(task))));
    QVERIFY(server.requests().isEmpty());
  }

  void followsRedirectsOnlyWithinPolicy_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("location");  // "{other}" is a second loopback server
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QByteArray>("expectedMethod");  // at the target; empty: not followed
    QTest::addColumn<bool>("expectedBody");
    QTest::addColumn<bool>("expectedAuthorization");
    // Rows: a same-origin 302 is followed with GET and keeps Authorization; 307 keeps POST and its
    // body; 303 turns POST into a GET without body; another origin is still followed but loses
    // Authorization; targets outside what the client follows return the redirect itself.
    QTest::newRow("302 same origin") << 302 << "/target" << QByteArray("GET") << 200
                                     << QByteArray("GET") << false << true;
    QTest::newRow("307 keeps POST and body") << 307 << "/target" << QByteArray("POST") << 200
                                             << QByteArray("POST") << true << true;
    QTest::newRow("303 turns POST into GET") << 303 << "/target" << QByteArray("POST") << 200
                                             << QByteArray("GET") << false << true;
    QTest::newRow("other origin drops credentials")
        << 302 << "{other}/target" << QByteArray("GET") << 200 << QByteArray("GET") << false
        << false;
    // Even an https target is not followed from this http origin; the 302 answer comes back as is.
    QTest::newRow("to https not followed") << 302 << "https://127.0.0.1:1/target"
                                           << QByteArray("GET") << 302 << QByteArray() << false
                                           << false;
    QTest::newRow("to public http not followed") << 301 << "http://192.0.2.1/target"
                                                 << QByteArray("GET") << 301 << QByteArray()
                                                 << false << false;
  }
  void followsRedirectsOnlyWithinPolicy() {
    QFETCH(int, status);
    QFETCH(QString, location);
    QFETCH(QByteArray, method);
    QFETCH(int, expectedStatus);
    QFETCH(QByteArray, expectedMethod);
    QFETCH(bool, expectedBody);
    QFETCH(bool, expectedAuthorization);
    FakeHttpServer origin;
    FakeHttpServer other;
    // {other} becomes the second server's base URL, whose different port makes it another origin.
    location.replace("{other}", other.url("").toString());
    origin.setRoute(method, "/start",
                    FakeHttpResponse{.status = status,
                                     .headers = {{"Location", location.toUtf8()}}});
    // Both servers answer /target so arrivals show where a followed request landed; in rows that
    // aren't followed this route goes unused.
    for (FakeHttpServer* server : {&origin, &other}) {
      server->setRoute(expectedMethod.isEmpty() ? "GET" : expectedMethod, "/target",
                       FakeHttpResponse{.body = "arrived"});
    }
    NetworkHttpClient client;

    // Only POST rows carry a body, so expectedBody shows whether the body survived the redirect.
    const Outcome outcome = await(client.send({.method = method,
                                               .url = origin.url("/start"),
                                               .headers = {{"Authorization", "Bearer t0k"}},
                                               .body = method == "POST" ? "payload" : ""}));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.response->statusCode, expectedStatus);
    // Requests are recorded even when no route matches, so this also catches a stray arrival.
    const auto arrivals = origin.requests("/target") + other.requests("/target");
    if (expectedMethod.isEmpty()) {
      QVERIFY(arrivals.isEmpty());
      return;
    }
    QCOMPARE(arrivals.size(), 1);
    QCOMPARE(arrivals.first().method, expectedMethod);
    QCOMPARE(arrivals.first().body, expectedBody ? QByteArray("payload") : QByteArray());
    QCOMPARE(arrivals.first().headers.contains(u"Authorization"), expectedAuthorization);
    QCOMPARE(outcome.response->body, QByteArray("arrived"));
  }

  void endlessRedirectsRaiseTransportError() {
    FakeHttpServer server;
    server.setRoute("GET", "/loop",
                    FakeHttpResponse{.status = 302, .headers = {{"Location", "/loop"}}});
    NetworkHttpClient client;

    const auto error = errorOf<HttpTransportException>(await(client.get(server.url("/loop"))));

    QVERIFY(error);
    QCOMPARE(error->kind(), HttpTransportException::Kind::Other);
    // 11 requests: the first one plus 10 follows before the client gives up with Kind::Other.
    QCOMPARE(server.requests().size(), 11);
  }

  void requestOutlivesItsClient() {
    FakeHttpServer server;
    server.setRoute("GET", "/late", FakeHttpResponse{.body = "done", .delay = 30ms});
    // Held on the heap so it can be destroyed between starting the request and awaiting it.
    auto client = std::make_unique<NetworkHttpClient>();

    QCoro::Task<HttpResponse> task = client->get(server.url("/late"));
    // The request keeps going after its client is destroyed and still delivers the body.
    client.reset();
    const Outcome outcome = await(std::move(task));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.response->body, QByteArray("done"));
  }
};

KESTRIX_CORE_TEST(TestNetworkHttpClient)

}  // namespace tst_network_http_client

#include "tst_network_http_client.moc"

/*
 * Checks the fake HTTP server through the real network client. A list of answers is served in turn
 * and its last one repeats. Unmatched requests get 404 but are still recorded, a handler can build
 * its answer from the request, and HEAD answers announce a length without sending a body. Each
 * test starts its own server and client and blocks on the coroutine with QCoro::waitFor.
 */
#include <QTest>

#include "fakes/http/fake_http_server.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"

namespace tst_fake_http_server {

using namespace kestrix::platform;
using kestrix::fakes::FakeHttpResponse;
using kestrix::fakes::FakeHttpServer;
using kestrix::fakes::RecordedHttpRequest;

class TestFakeHttpServer : public QObject {
  Q_OBJECT

 private slots:
  // Three requests meet two answers: first 401, then the second answer, which sets no status and
  // comes back as 200, and then the second answer again.
  void answersSequenceInTurnThenRepeatsLast() {
    FakeHttpServer server;
    server.setRoute("GET", "/token",
                    QList<FakeHttpResponse>{{.status = 401},
                                            {.body = "second"}});
    NetworkHttpClient client;

    QList<int> statuses;
    for (int i = 0; i < 3; ++i) {
      statuses.append(QCoro::waitFor(client.get(server.url("/token"))).statusCode);
    }

    QCOMPARE(statuses, (QList<int>{401, 200, 200}));
  }

  // The route is registered for GET, so the POST misses it; requests("/known") shows it was still
  // recorded by its path, with the query parsed.
  void recordsUnmatchedRequestsAndAnswers404() {
    FakeHttpServer server;
    server.setRoute("GET", "/known", FakeHttpResponse{});
    NetworkHttpClient client;

    const HttpResponse response = QCoro::waitFor(client.post(server.url("/known?a=1"), "body"));

    QCOMPARE(response.statusCode, 404);
    QCOMPARE(server.requests("/known").size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("POST"));
    QCOMPARE(server.requests().first().query.queryItemValue("a"), QStringLiteral("1"));
  }

  void handlerAnswersFromRequest() {
    FakeHttpServer server;
    server.setRoute("PATCH", "/echo", [](const RecordedHttpRequest& request) {
      return FakeHttpResponse{.status = 201, .body = request.body};
    });
    NetworkHttpClient client;

    const HttpResponse response = QCoro::waitFor(client.patch(server.url("/echo"), "ping"));

    QCOMPARE(response.statusCode, 201);
    QCOMPARE(response.body, QByteArray("ping"));
  }

  // The Content-Length of 7 matches "content". The GET after it on the same client shows the HEAD
  // reply left no stray bytes behind.
  void headAnswerCarriesNoBody() {
    FakeHttpServer server;
    server.setRoute("HEAD", "/file", FakeHttpResponse{.body = "content"});
    server.setRoute("GET", "/file", FakeHttpResponse{.body = "content"});
    NetworkHttpClient client;

    const HttpResponse head =
        QCoro::waitFor(client.send({.method = "HEAD", .url = server.url("/file")}));
    // The connection stays usable: a body after the HEAD answer would corrupt this one.
    const HttpResponse get = QCoro::waitFor(client.get(server.url("/file")));

    QCOMPARE(head.headers.value(u"Content-Length"), QStringLiteral("7"));
    QVERIFY(head.body.isEmpty());
    QCOMPARE(get.body, QByteArray("content"));
  }
};

KESTRIX_CORE_TEST(TestFakeHttpServer)

}  // namespace tst_fake_http_server

#include "tst_fake_http_server.moc"

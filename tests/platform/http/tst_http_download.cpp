/*
 * Tests file downloads through NetworkHttpClient against the fake server. A successful answer
 * replaces the target whole and leaves it with owner-only permissions. A previous ETag is sent as
 * If-None-Match, so a 304 leaves the file untouched. Every kind of failure, cancellation included,
 * leaves the earlier content and nothing beside it. Target seeds a temporary directory with an old
 * file so both content and directory listing can be compared afterwards, and failureOf maps each
 * outcome's exception to the short names the failure table uses.
 */
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <system_error>

#include "fakes/http/fake_http_server.h"
#include "platform/channels/channel_test_support.h"
#include "platform/http/http_response_too_large_exception.h"
#include "platform/http/http_status_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/http/http_url_policy_exception.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"

namespace tst_http_download {

using namespace kestrix::platform;
using kestrix::fakes::FakeHttpResponse;
using kestrix::fakes::FakeHttpServer;
using kestrix::fakes::RecordedHttpRequest;
using Ending = FakeHttpResponse::Ending;
using namespace std::chrono_literals;

namespace {

// The download cap given to clients here: 64 * 1024 = 65536 bytes, so rows with kCap + 1 or 4 *
// kCap bytes cross it.
constexpr qint64 kCap = 64 * 1024;

// A directory holding "video.mp4" with earlier content.
struct Target {
  QTemporaryDir dir;
  // Declared after dir, so dir is built first and filePath points into a directory that already
  // exists.
  QString path = dir.filePath("video.mp4");

  Target() {
    QFile file(path);
    // Seeds "earlier" so tests can tell whether a failed download touched the file.
    if (file.open(QIODevice::WriteOnly)) file.write("earlier");
  }

  QByteArray content() const {
    QFile file(path);
    // A placeholder text instead of an empty array keeps a deleted target distinct from an emptied
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  // Every file in the directory, hidden ones included.
  QStringList files() const {
    // Hidden and System are included so a dot-prefixed side file would still show up in the
    // comparison.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  // Whether a partial download sits beside the target with some bytes in it.
  bool hasPartialFile() const {
    for (const QFileInfo& info : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
      // Empty side files are ignored, so this turns true only once body bytes have been written.
      if (info.fileName() != "video.mp4" && info.size() > 0) return true;
    }
    return false;
  }
};

// Binds an ephemeral loopback port and releases it when the probe is destroyed on return, so
// connecting to that port is expected to be refused.
quint16 closedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// Answers 304 while If-None-Match names the current ETag, else the file with its ETag.
FakeHttpServer::Handler conditionalFile(const QByteArray& etag, const QByteArray& body) {
  // Captures by value so the handler stays valid after its arguments are gone; the ETag is
  // compared as Latin-1 text with the header value.
  return [etag, body](const RecordedHttpRequest& request) {
    if (request.headers.value(u"If-None-Match") == QString::fromLatin1(etag)) {
      return FakeHttpResponse{.status = 304, .headers = {{"ETag", etag}}};
    }
    return FakeHttpResponse{.headers = {{"ETag", etag}}, .body = body};
  };
}

// How a download failed, in the words of the failure table.
QString failureOf(const TaskOutcome<HttpDownloadResult>& outcome) {
  // Transport errors are named by kind, so a refused connection reads "transport Connection".
  if (const auto error = outcome.errorAs<HttpTransportException>()) {
    switch (error->kind()) {
      case HttpTransportException::Kind::Timeout: return "transport Timeout";
      case HttpTransportException::Kind::Connection: return "transport Connection";
      case HttpTransportException::Kind::Tls: return "transport Tls";
      case HttpTransportException::Kind::Cancelled: return "transport Cancelled";
      case HttpTransportException::Kind::Other: return "transport Other";
    }
  }
  if (const auto error = outcome.errorAs<HttpStatusException>()) return QString("status %1").arg(error->statusCode());
  if (outcome.errorAs<HttpResponseTooLargeException>()) return "too large";
  if (outcome.errorAs<HttpUrlPolicyException>()) return "policy";
  // Separates an exception of none of the listed types from success, so a row expecting a failure
  // can't pass when there is none.
  return outcome.error ? "other failure" : "no failure";
}

}  // namespace

class TestHttpDownload : public QObject {
  Q_OBJECT

 private slots:
  // Rows: a direct file; one reached through a 302 whose own body must not land in the file; a
  // body of exactly kCap bytes, which the cap still allows; and an empty body that still replaces
  // the old content.
  void replacesTheTargetWithACompleteBody_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("plain") << "/video.mp4" << QByteArray("frames");
    QTest::newRow("redirected") << "/moved" << QByteArray("frames");
    QTest::newRow("exactly at the cap") << "/video.mp4" << QByteArray(kCap, 'v');
    QTest::newRow("empty") << "/video.mp4" << QByteArray();
  }
  void replacesTheTargetWithACompleteBody() {
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    FakeHttpServer server;
    server.setRoute("GET", "/moved",
                    FakeHttpResponse{.status = 302, .headers = {{"Location", "/video.mp4"}},
                                     .body = "not the file"});
    server.setRoute("GET", "/video.mp4",
                    FakeHttpResponse{.headers = {{"ETag", "\"v1\""}}, .body = body});
    NetworkHttpClient client(NetworkHttpClient::Options{.maxDownloadBytes = kCap});
    Target target;

    // For "/moved" the client has to follow the redirect to /video.mp4 to get the body.
    const auto outcome = runTask(client.download({.url = server.url(path), .targetPath = target.path}));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.value->statusCode, 200);
    QCOMPARE(outcome.value->etag, QStringLiteral("\"v1\""));
    QVERIFY(outcome.value->changed);
    QCOMPARE(target.content(), body);
    // Only the target remains, so nothing written during the transfer is left beside it.
    QCOMPARE(target.files(), QStringList{"video.mp4"});
    // Read and write for the owner only.
    QCOMPARE(QFile::permissions(target.path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
  }

  // The previous ETag goes out as If-None-Match: an unchanged file is answered 304 and left
  // alone, a changed one replaces it with its new ETag.
  void previousETagSkipsAnUnchangedFile() {
    FakeHttpServer server;
    server.setRoute("GET", "/video.mp4", conditionalFile("\"v1\"", "first"));
    NetworkHttpClient client;
    Target target;
    // Every call uses the same URL and target and differs only in the previous ETag passed.
    auto download = [&](std::optional<QString> previous) {
      return runTask(client.download(
          {.url = server.url("/video.mp4"), .targetPath = target.path, .previousETag = previous}));
    };

    const auto first = download(std::nullopt);
    QVERIFY(!first.error);
    QCOMPARE(target.content(), QByteArray("first"));
    // With no previous ETag, the request must not be conditional.
    QVERIFY(!server.requests().last().headers.contains(u"If-None-Match"));

    // Emptied here, so a rewrite of the unchanged file would show.
    QVERIFY(QFile(target.path).open(QIODevice::WriteOnly | QIODevice::Truncate));
    // first.value->etag is "\"v1\"", which the handler still treats as current, so it answers 304.
    const auto unchanged = download(first.value->etag);
    QVERIFY(!unchanged.error);
    QCOMPARE(unchanged.value->statusCode, 304);
    QCOMPARE(unchanged.value->etag, QStringLiteral("\"v1\""));
    QVERIFY(!unchanged.value->changed);
    QCOMPARE(target.content(), QByteArray());
    QCOMPARE(server.requests().last().headers.value(u"If-None-Match"), QStringLiteral("\"v1\""));

    // Replacing the route makes "\"v2\"" current, so the stale "\"v1\"" no longer matches and the
    // full body comes back.
    server.setRoute("GET", "/video.mp4", conditionalFile("\"v2\"", "second"));
    const auto changed = download(first.value->etag);
    QVERIFY(!changed.error);
    QCOMPARE(changed.value->statusCode, 200);
    QCOMPARE(changed.value->etag, QStringLiteral("\"v2\""));
    QVERIFY(changed.value->changed);
    QCOMPARE(target.content(), QByteArray("second"));
    QCOMPARE(target.files(), QStringList{"video.mp4"});
  }

  // Whatever stops a download, the target keeps its earlier content and nothing else is
  // left in its directory.
  void failuresLeaveNoPartialFile_data() {
    QTest::addColumn<FakeHttpResponse>("response");
    QTest::addColumn<QString>("url");  // "{server}" is the fake server
    QTest::addColumn<std::optional<std::chrono::milliseconds>>("timeout");
    QTest::addColumn<QString>("expected");  // the failure's type and, for transport ones, kind
    // whole is exactly the cap, so size can't be what ends the cut-off rows; big is four times the
    // cap.
    const QByteArray whole(kCap, 'b');
    const QByteArray big(4 * kCap, 'b');
    // none leaves the request's own time-out unset, so the client default of 1s applies.
    const std::optional<std::chrono::milliseconds> none;
    // closedPort runs while the row is built, so this URL is fixed here and carries no {server}
    // placeholder.
    QTest::newRow("connection refused")
        << FakeHttpResponse{} << QStringLiteral("http://127.0.0.1:%1/video.mp4").arg(closedPort())
        << none << "transport Connection";
    QTest::newRow("closed mid-body") << FakeHttpResponse{.body = whole, .ending = Ending::cutAndClosed}
                                     << "{server}/video.mp4" << none << "transport Connection";
    QTest::newRow("silent mid-body, idle time-out")
        << FakeHttpResponse{.body = whole, .ending = Ending::cutAndSilent} << "{server}/video.mp4"
        << none << "transport Timeout";
    // The 10 minute delay outlasts everything; the request's own 100ms ends it well before the 1s
    // default would.
    QTest::newRow("slow, own time-out")
        << FakeHttpResponse{.body = big, .delay = 10min} << "{server}/video.mp4"
        << std::optional<std::chrono::milliseconds>(100ms) << "transport Timeout";
    QTest::newRow("404") << FakeHttpResponse{.status = 404, .body = "missing"}
                         << "{server}/video.mp4" << none << "status 404";
    QTest::newRow("500") << FakeHttpResponse{.status = 500, .body = big} << "{server}/video.mp4"
                         << none << "status 500";
    // A 304 counts as success only when an ETag was sent, so without one it is a status failure.
    QTest::newRow("304 without a previous ETag") << FakeHttpResponse{.status = 304}
                                                 << "{server}/video.mp4" << none << "status 304";
    // kCap + 1 = 65537 bytes, one past the cap with its length declared; the next row sends four
    // times the cap without a declared length.
    QTest::newRow("announced past the cap")
        << FakeHttpResponse{.body = QByteArray(kCap + 1, 'b')} << "{server}/video.mp4" << none
        << "too large";
    QTest::newRow("unannounced past the cap")
        << FakeHttpResponse{.body = big, .ending = Ending::unannounced} << "{server}/video.mp4"
        << none << "too large";
    // Plain http to a non-loopback host, which the URL policy refuses.
    QTest::newRow("outside the URL policy")
        << FakeHttpResponse{} << "http://192.0.2.1/video.mp4" << none << "policy";
  }
  void failuresLeaveNoPartialFile() {
    QFETCH(FakeHttpResponse, response);
    QFETCH(QString, url);
    QFETCH(std::optional<std::chrono::milliseconds>, timeout);
    QFETCH(QString, expected);
    FakeHttpServer server;
    server.setRoute("GET", "/video.mp4", response);
    NetworkHttpClient client(
        NetworkHttpClient::Options{.defaultTimeout = 1s, .maxDownloadBytes = kCap});
    Target target;

    // A token query is added to every URL so the check below can show it never reaches the error
    // text.
    const auto outcome = runTask(client.download(
        {.url = QUrl(url.replace("{server}", server.url("").toString()) + "?token=s3cret"),
         .targetPath = target.path,
         .timeout = timeout}));

    // Checked first, so a download that never ends fails here instead of being misread by
    // failureOf.
    QVERIFY(outcome.finished);
    QCOMPARE(failureOf(outcome), expected);
    // QCOMPARE returns from the test on a mismatch, and no row expects "no failure", so error is
    // set and rethrowing it lands in the catch.
    try {
      std::rethrow_exception(outcome.error);
    } catch (const std::exception& error) {
      QVERIFY2(!QByteArray(error.what()).contains("s3cret"), error.what());
    }
    QCOMPARE(target.content(), QByteArray("earlier"));
    QCOMPARE(target.files(), QStringList{"video.mp4"});
  }

  // The body stalls after part of it is sent, so the download stays in flight until it is
  // cancelled.
  void cancellingStopsAndRemovesThePartialFile() {
    FakeHttpServer server;
    server.setRoute("GET", "/video.mp4",
                    FakeHttpResponse{.body = QByteArray(kCap, 'b'), .ending = Ending::cutAndSilent});
    NetworkHttpClient client;
    Target target;
    auto cancellation = std::make_shared<CompletionSignal>();

    QCoro::Task<HttpDownloadResult> task = client.download(
        {.url = server.url("/video.mp4"), .targetPath = target.path, .cancellation = cancellation});
    // Waits until bytes reach a side file, so the cancellation arrives mid-body rather than before
    // anything was received.
    QTRY_VERIFY(target.hasPartialFile());
    cancellation->complete();
    // Bytes appeared before this call, so the task was already running; runTask drives it to its
    // end.
    const auto outcome = runTask(std::move(task));

    const auto error = outcome.errorAs<HttpTransportException>();
    QVERIFY(error);
    QCOMPARE(error->kind(), HttpTransportException::Kind::Cancelled);
    QCOMPARE(target.content(), QByteArray("earlier"));
    QCOMPARE(target.files(), QStringList{"video.mp4"});
  }

  // The target's parent directory "missing" does not exist.
  void refusesATargetItCannotWriteBeforeSending() {
    FakeHttpServer server;
    server.setRoute("GET", "/video.mp4", FakeHttpResponse{.body = "frames"});
    NetworkHttpClient client;
    Target target;

    const auto outcome = runTask(client.download(
        {.url = server.url("/video.mp4"), .targetPath = target.dir.filePath("missing/video.mp4")}));

    QVERIFY(outcome.errorAs<std::system_error>());
    // No request reached the server, so the target is checked before anything is sent.
    QVERIFY(server.requests().isEmpty());
  }
};

KESTRIX_CORE_TEST(TestHttpDownload)

}  // namespace tst_http_download

#include "tst_http_download.moc"

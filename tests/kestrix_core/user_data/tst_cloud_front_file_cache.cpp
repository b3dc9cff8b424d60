#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fakes/http/fake_http_server.h"
#include "kestrix_core/user_data/cloud_front_file_cache.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/file_cache/disk_file_cache.h"
#include "platform/http/http_status_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/http/network_http_client.h"
#include "platform/support/recorded_reports.h"
#include "runner/test_registry.h"

namespace tst_cloud_front_file_cache {

using namespace kestrix::platform;
using kestrix::core::CloudFrontFileCache;
using kestrix::fakes::FakeHttpResponse;
using kestrix::fakes::FakeHttpServer;
using kestrix::fakes::RecordedHttpRequest;

namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A remote video at `path` with the entity tag `etag`: HEAD names it, GET sends the body.
void serveVideo(FakeHttpServer& server, const QString& path, const QByteArray& etag, const QByteArray& body) {
  server.setRoute("HEAD", path, FakeHttpResponse{.headers = {{"ETag", etag}}, .body = body});
  server.setRoute("GET", path, FakeHttpResponse{.headers = {{"ETag", etag}}, .body = body});
}

// The App's pieces: the HTTP client and a disk file cache in a directory of its own.
struct Fixture {
  QTemporaryDir root;
  std::shared_ptr<NetworkHttpClient> http = std::make_shared<NetworkHttpClient>();
  FakeClock clock;
  DiskFileCache cache{DiskFileCache::Options{.directory = root.filePath("file_cache")}, http, clock};

  TaskOutcome<QString> filePath(const QUrl& url) {
    CloudFrontFileCache copy(cache, *http, url);
    return runTask(copy.getFilePath());
  }
};

int getsOf(const FakeHttpServer& server, const QString& path) {
  int count = 0;
  for (const RecordedHttpRequest& request : server.requests(path)) count += request.method == "GET";
  return count;
}

}  // namespace

class TestCloudFrontFileCache : public QObject {
  Q_OBJECT

 private slots:
  // With the network up an unchanged file costs one HEAD; a new entity tag downloads it once.
  void servesTheCopyOfTheCurrentEntityTag() {
    kestrix::testing::RecordedReports reports;
    FakeHttpServer server;
    const QString path = "/mobile/assets/Fragment_Fixed_1.mp4";
    serveVideo(server, path, "\"v1\"", "frames v1");
    Fixture fixture;

    const auto first = fixture.filePath(server.url(path));
    const auto second = fixture.filePath(server.url(path));
    QVERIFY(!first.error);
    QCOMPARE(*second.value, *first.value);
    QCOMPARE(contentOf(*first.value), QByteArray("frames v1"));
    QCOMPARE(QFileInfo(*first.value).suffix(), QStringLiteral("mp4"));
    QCOMPARE(getsOf(server, path), 1);
    QCOMPARE(server.requests(path).size(), 3);  // HEAD, GET, HEAD

    serveVideo(server, path, "\"v2\"", "frames v2");
    const auto changed = fixture.filePath(server.url(path));
    const auto again = fixture.filePath(server.url(path));
    QCOMPARE(contentOf(*changed.value), QByteArray("frames v2"));
    QCOMPARE(*again.value, *changed.value);
    QCOMPARE(getsOf(server, path), 2);
    QVERIFY(reports.reporter->events().isEmpty());

    // Two copies: under the entity tag and under the URL's fallback key, both keeping ".mp4".
    const auto fallback = runTask(fixture.cache.fileFromCache(CloudFrontFileCache::fallbackKeyFor(server.url(path))));
    QVERIFY(fallback.value && fallback.value->has_value());
    QVERIFY((*fallback.value)->path != *changed.value);
    QCOMPARE(QFileInfo((*fallback.value)->path).suffix(), QStringLiteral("mp4"));
    QCOMPARE(contentOf((*fallback.value)->path), QByteArray("frames v2"));
  }

  // When the entity tag cannot be had or the download fails, the failure is reported and
  // the copy kept for the URL is served.
  void fallsBackToTheUrlsOwnCopy_data() {
    QTest::addColumn<FakeHttpResponse>("head");
    QTest::addColumn<FakeHttpResponse>("get");
    QTest::addColumn<int>("reports");
    QTest::newRow("HEAD answers an error") << FakeHttpResponse{.status = 500} << FakeHttpResponse{.status = 500} << 1;
    QTest::newRow("HEAD names no entity tag") << FakeHttpResponse{.body = "x"} << FakeHttpResponse{.body = "x"} << 1;
    QTest::newRow("download fails after a new tag")
        << FakeHttpResponse{.headers = {{"ETag", "\"v2\""}}} << FakeHttpResponse{.status = 503} << 1;
  }
  void fallsBackToTheUrlsOwnCopy() {
    QFETCH(FakeHttpResponse, head);
    QFETCH(FakeHttpResponse, get);
    QFETCH(int, reports);
    kestrix::testing::RecordedReports recorded;
    FakeHttpServer server;
    Fixture fixture;
    // Two videos side by side: each keeps a fallback copy of its own.
    serveVideo(server, "/a.mp4", "\"a1\"", "video a");
    serveVideo(server, "/b.mp4", "\"b1\"", "video b");
    QVERIFY(!fixture.filePath(server.url("/a.mp4")).error);
    QVERIFY(!fixture.filePath(server.url("/b.mp4")).error);

    server.setRoute("HEAD", "/a.mp4", head);
    server.setRoute("GET", "/a.mp4", get);
    const auto outcome = fixture.filePath(server.url("/a.mp4"));

    QVERIFY(!outcome.error);
    QCOMPARE(contentOf(*outcome.value), QByteArray("video a"));
    QTRY_COMPARE(recorded.reporter->events().size(), reports);
  }

  void withoutNetworkServesTheLastCopyAndFailsWithoutOne() {
    kestrix::testing::RecordedReports recorded;
    auto server = std::make_unique<FakeHttpServer>();
    serveVideo(*server, "/a.mp4", "\"a1\"", "video a");
    const QUrl cached = server->url("/a.mp4");
    const QUrl neverFetched = server->url("/b.mp4");
    Fixture fixture;
    QVERIFY(!fixture.filePath(cached).error);
    server.reset();

    const auto offline = fixture.filePath(cached);
    QVERIFY(!offline.error);
    QCOMPARE(contentOf(*offline.value), QByteArray("video a"));

    const auto missing = fixture.filePath(neverFetched);
    QCOMPARE(missing.errorAs<HttpTransportException>()->kind(), HttpTransportException::Kind::Connection);
    QTRY_COMPARE(recorded.reporter->events().size(), 2);  // the two failed HEAD requests
  }

  // The fallback key is the fixed key with a hash of the whole URL.
  void fallbackKeysDifferPerUrl() {
    const QString a = CloudFrontFileCache::fallbackKeyFor(QUrl("https://cdn.example.com/mobile/assets/a.mp4"));
    QVERIFY(a.startsWith("recommendations_cache_key_"));
    QCOMPARE(a, CloudFrontFileCache::fallbackKeyFor(QUrl("https://cdn.example.com/mobile/assets/a.mp4")));
    QVERIFY(a != CloudFrontFileCache::fallbackKeyFor(QUrl("https://cdn.example.com/mobile/assets/b.mp4")));
    QVERIFY(a != CloudFrontFileCache::fallbackKeyFor(QUrl("https://other.example.com/mobile/assets/a.mp4")));
  }
};

KESTRIX_CORE_TEST(TestCloudFrontFileCache)

}  // namespace tst_cloud_front_file_cache

#include "tst_cloud_front_file_cache.moc"

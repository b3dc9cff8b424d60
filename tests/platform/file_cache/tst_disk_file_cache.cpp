/*
 * Checks DiskFileCache through a real NetworkHttpClient talking to a FakeHttpServer: conditional
 * downloads by entity tag, stored files and their permissions, keys that never become file names,
 * file extensions, an index that survives a new cache over the same directory, rebuilding from a
 * damaged index, expiry and eviction over a size bound, and the RecordingFileCache fake. Fixture
 * holds the directory, client and fake clock; each cache() call makes a fresh cache over them,
 * which is how the tests stand for a restart. lookUp and store rethrow any task error, so a failed
 * call fails the test at once.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

#include "fakes/http/fake_http_server.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/file_cache/disk_file_cache.h"
#include "platform/file_cache/file_cache_names.h"
#include "platform/file_cache/recording_file_cache.h"
#include "platform/http/http_status_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/http/network_http_client.h"
#include "platform/paths/private_file.h"
#include "runner/test_registry.h"

namespace tst_disk_file_cache {

using namespace kestrix::platform;
using kestrix::fakes::FakeHttpResponse;
using kestrix::fakes::FakeHttpServer;
using kestrix::fakes::RecordedHttpRequest;
using namespace std::chrono_literals;

namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as a visible marker, so a comparison fails clearly instead
  // of matching empty bytes.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

mode_t modeOf(const QString& path) {
  struct stat status {};
  ::stat(QFile::encodeName(path).constData(), &status);
  // Only the permission bits are kept; if stat fails, the zeroed struct gives 0.
  return status.st_mode & 0777;
}

// A cache directory, the HTTP client its downloads go through and a clock; cache() makes a
// new cache over them, as a restart of the App would.
struct Fixture {
  QTemporaryDir root;
  // Nested below the temporary root, so everything the cache writes is removed with the fixture.
  QString directory = root.filePath("caches/file_cache");
  std::shared_ptr<NetworkHttpClient> http = std::make_shared<NetworkHttpClient>();
  FakeClock clock;

  // The default bound of 1024 * 1024 bytes is far above the test data; evictsOverTheSizeBound
  // passes 10 to force eviction.
  std::unique_ptr<DiskFileCache> cache(qint64 maxBytes = 1024 * 1024) {
    return std::make_unique<DiskFileCache>(DiskFileCache::Options{.directory = directory, .maxBytes = maxBytes}, http,
                                           clock);
  }
  // Hidden files are listed too, so a leftover partial download named with a leading dot would
  // show up; the list is sorted by name.
  QStringList files() const { return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// URL and entity tag are both derived from the key, so each test key gets its own.
FileCache::Put put(const QString& key, const QByteArray& bytes, const QString& extension = QStringLiteral("mp4"),
                   std::chrono::seconds validity = FileCache::kDefaultValidity) {
  return {.url = QUrl("https://cdn.example.com/" + key),
          .bytes = bytes,
          .key = key,
          .etag = key,
          .fileExtension = extension,
          .validity = validity};
}

std::optional<CachedFile> lookUp(FileCache& cache, const QString& key) {
  auto outcome = runTask(cache.fileFromCache(key));
  if (outcome.error) std::rethrow_exception(outcome.error);
  // No error means a value is present; the inner optional is empty on a cache miss.
  return *outcome.value;
}

CachedFile store(FileCache& cache, FileCache::Put request) {
  auto outcome = runTask(cache.putFile(std::move(request)));
  if (outcome.error) std::rethrow_exception(outcome.error);
  return *outcome.value;
}

// Answers 304 while If-None-Match names `etag`, else `body` with it.
FakeHttpServer::Handler conditionalFile(const QByteArray& etag, const QByteArray& body) {
  // Captured by value, so the handler outlives this call's arguments.
  return [etag, body](const RecordedHttpRequest& request) {
    // An exact match, quotes included, on the tag the client sends.
    if (request.headers.value(u"If-None-Match") == QString::fromLatin1(etag)) {
      return FakeHttpResponse{.status = 304, .headers = {{"ETag", etag}}};
    }
    // Any other request, including one without the header, gets the full body and the current tag.
    return FakeHttpResponse{.headers = {{"ETag", etag}}, .body = body};
  };
}

}  // namespace

class TestDiskFileCache : public QObject {
  Q_OBJECT

 private slots:
  // The first download transfers the file; the next one sends its entity tag and, answered
  // 304, keeps the same file for another period; a changed file replaces it.
  void downloadsOnceWhileTheEntityTagHolds() {
    FakeHttpServer server;
    server.setRoute("GET", "/mobile/assets/clip.mp4", conditionalFile("\"v1\"", "frames v1"));
    Fixture fixture;
    auto cache = fixture.cache();
    const QUrl url = server.url("/mobile/assets/clip.mp4");

    // Nothing is stored yet, so this request goes out without If-None-Match.
    const auto first = runTask(cache->downloadFile(url, "clip"));
    QVERIFY(!first.error);
    QCOMPARE(contentOf(first.value->path), QByteArray("frames v1"));
    QCOMPARE(first.value->etag, QStringLiteral("\"v1\""));
    QCOMPARE(QFileInfo(first.value->path).fileName(), fileCacheId("clip") + ".mp4");
    // The stored file is readable and writable only by its owner, and the directory only by its
    // owner.
    QCOMPARE(modeOf(first.value->path), mode_t(0600));
    QCOMPARE(modeOf(fixture.directory), mode_t(0700));
    // Valid for thirty days from the fake clock's current time.
    QCOMPARE(first.value->validTill, fixture.clock.now().addDays(30));

    // A day later the second download revalidates instead of transferring again.
    fixture.clock.advance(24h);
    const auto second = runTask(cache->downloadFile(url, "clip"));
    QVERIFY(!second.error);
    const auto requests = server.requests("/mobile/assets/clip.mp4");
    QCOMPARE(requests.size(), 2);
    QVERIFY(!requests[0].headers.contains(u"If-None-Match"));
    QCOMPARE(requests[1].headers.value(u"If-None-Match"), QStringLiteral("\"v1\""));
    QCOMPARE(second.value->path, first.value->path);
    QCOMPARE(contentOf(second.value->path), QByteArray("frames v1"));
    // The 304 renews validity from the current time, a day later than the first.
    QCOMPARE(second.value->validTill, fixture.clock.now().addDays(30));

    // The server now holds "v2", so the stored "v1" tag no longer matches and the full body comes
    // back.
    server.setRoute("GET", "/mobile/assets/clip.mp4", conditionalFile("\"v2\"", "frames v2"));
    const auto third = runTask(cache->downloadFile(url, "clip"));
    QVERIFY(!third.error);
    QCOMPARE(third.value->etag, QStringLiteral("\"v2\""));
    // A lookup after the download sees the new bytes, so the stored entry was replaced.
    QCOMPARE(contentOf(lookUp(*cache, "clip")->path), QByteArray("frames v2"));
  }

  void failedDownloadKeepsTheStoredFile() {
    FakeHttpServer server;
    server.setRoute("GET", "/clip.mp4", FakeHttpResponse{.status = 500, .body = "down"});
    Fixture fixture;
    auto cache = fixture.cache();
    store(*cache, put("clip", "kept"));

    const auto outcome = runTask(cache->downloadFile(server.url("/clip.mp4"), "clip"));

    // The 500 reaches the caller as HttpStatusException with its code.
    QCOMPARE(outcome.errorAs<HttpStatusException>()->statusCode(), 500);
    QCOMPARE(contentOf(lookUp(*cache, "clip")->path), QByteArray("kept"));
    // No partial file or extra entry is left beside the stored copy and the index.
    QCOMPARE(fixture.files(), QStringList({fileCacheId("clip") + ".mp4", "index.json"}));
  }

  // Keys are any text: an entity tag with quotes and slashes, a path that climbs, an empty
  // key. None of them names a file or leaves the directory.
  void keysNeverNameFiles_data() {
    QTest::addColumn<QString>("key");
    // Quotes and slashes that would be unsafe in a file name.
    QTest::newRow("weak entity tag") << R"(W/"5f1-abc/def")";
    QTest::newRow("climbing path") << "../../outside";
    QTest::newRow("empty") << "";
    QTest::newRow("non-Latin") << QString::fromUtf8("\u0645\u0641\u062a\u0627\u062d");
  }
  void keysNeverNameFiles() {
    QFETCH(QString, key);
    Fixture fixture;
    auto cache = fixture.cache();

    const CachedFile file = store(*cache, put(key, "bytes"));

    // The file sits directly in the cache directory, whatever the key holds.
    QCOMPARE(QFileInfo(file.path).absolutePath(), QFileInfo(fixture.directory).absoluteFilePath());
    // The name comes from fileCacheId(key) and the extension, never from the key text itself.
    QCOMPARE(QFileInfo(file.path).fileName(), fileCacheId(key) + ".mp4");
    QCOMPARE(lookUp(*cache, key)->path, file.path);
    // A key one character longer misses, so distinct keys are kept apart.
    QVERIFY(!lookUp(*cache, key + "x"));
  }

  void extensionsComeFromTheUrlOrThePut_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("video") << "https://cdn.example.com/mobile/assets/Fragment_Fixed_1.mp4" << "mp4" << "mp4";
    // Extensions come out in lower case, with a given leading dot dropped.
    QTest::newRow("upper case") << "https://cdn.example.com/a/CLIP.OGV" << ".OGV" << "ogv";
    QTest::newRow("last suffix only") << "https://cdn.example.com/a/b.tar.gz" << "gz" << "gz";
    QTest::newRow("dot in a folder") << "https://cdn.example.com/v1.2/clip" << "" << "";
    // Only the URL path counts; a suffix in the query is ignored.
    QTest::newRow("query is no extension") << "https://cdn.example.com/clip?f=x.mp4" << "" << "";
    QTest::newRow("hidden name") << "https://cdn.example.com/.mp4" << "" << "";
    QTest::newRow("not letters and digits") << "https://cdn.example.com/a.m%20p4" << "m/p4" << "";
    // An 11-character suffix is refused, from the URL and from the put alike.
    QTest::newRow("too long") << "https://cdn.example.com/a.abcdefghijk" << "abcdefghijk" << "";
  }
  void extensionsComeFromTheUrlOrThePut() {
    QFETCH(QString, url);
    QFETCH(QString, given);
    QFETCH(QString, expected);
    // Both functions must give the same result for each row, so they apply the same rules.
    QCOMPARE(fileExtensionOfUrl(QUrl(url)), expected);
    QCOMPARE(sanitizedFileExtension(given), expected);
  }

  // Storing a key again under another extension leaves one file for it.
  void aKeyHoldsOneFile() {
    Fixture fixture;
    auto cache = fixture.cache();
    store(*cache, put("clip", "as video", "mp4"));
    // Same key, new extension: the earlier ".mp4" file must go.
    const CachedFile replaced = store(*cache, put("clip", "as text", "json"));

    QCOMPARE(fixture.files(), QStringList({fileCacheId("clip") + ".json", "index.json"}));
    QCOMPARE(contentOf(lookUp(*cache, "clip")->path), QByteArray("as text"));
    QCOMPARE(replaced.path, lookUp(*cache, "clip")->path);
  }

  void indexSurvivesARestart() {
    FakeHttpServer server;
    server.setRoute("GET", "/clip.mp4", conditionalFile("\"v1\"", "frames"));
    Fixture fixture;
    // Declared outside the block so the result outlives the first cache.
    CachedFile downloaded;
    {
      // This cache is destroyed at the end of the block, before the second one is made.
      auto cache = fixture.cache();
      downloaded = *runTask(cache->downloadFile(server.url("/clip.mp4"), "clip")).value;
      store(*cache, put("fallback", "copy"));
    }
    auto restarted = fixture.cache();

    const auto found = lookUp(*restarted, "clip");
    QVERIFY(found);
    QCOMPARE(found->path, downloaded.path);
    QCOMPARE(found->url, server.url("/clip.mp4"));
    QCOMPARE(found->etag, QStringLiteral("\"v1\""));
    // Validity is kept exactly, not recomputed at the restart.
    QCOMPARE(found->validTill, downloaded.validTill);
    QCOMPARE(contentOf(lookUp(*restarted, "fallback")->path), QByteArray("copy"));
    // The entity tag kept across the restart goes out with the next download.
    QVERIFY(!runTask(restarted->downloadFile(server.url("/clip.mp4"), "clip")).error);
    QCOMPARE(server.requests("/clip.mp4").last().headers.value(u"If-None-Match"), QStringLiteral("\"v1\""));
  }

  // A damaged or lost index costs the files their URL and entity tag, nothing more; partial
  // downloads and strays go.
  void damagedIndexIsRebuiltFromTheFiles_data() {
    QTest::addColumn<QByteArray>("index");
    QTest::newRow("not JSON") << QByteArray("{\"files\": [");
    QTest::newRow("not an object") << QByteArray("[]");
    QTest::newRow("no list") << QByteArray(R"({"files": 3})");
    // An entry lacking fields counts as a damaged index, like the rows above.
    QTest::newRow("entry without times") << QByteArray(R"({"files": [{"file": "x"}]})");
    QTest::newRow("lost") << QByteArray();
  }
  void damagedIndexIsRebuiltFromTheFiles() {
    QFETCH(QByteArray, index);
    Fixture fixture;
    QString path;
    {
      auto cache = fixture.cache();
      path = store(*cache, put("clip", "frames")).path;
    }
    const QString indexPath = fixture.directory + "/index.json";
    // The good index is deleted first; a damaged one then takes its place unless the row is
    // "lost".
    QFile::remove(indexPath);
    if (!index.isEmpty()) writePrivateFile(indexPath, index);
    // A leftover partial download: hidden name, the id and extension, then a further suffix.
    writePrivateFile(fixture.directory + "/." + fileCacheId("next") + ".mp4.a1b2c3", "partial");
    writePrivateFile(fixture.directory + "/stray.txt", "stray");

    auto cache = fixture.cache();
    const auto found = lookUp(*cache, "clip");

    QVERIFY(found);
    QCOMPARE(found->path, path);
    QCOMPARE(contentOf(found->path), QByteArray("frames"));
    // The entity tag lived only in the index, so the rebuilt entry has none.
    QVERIFY(!found->etag);
    // After the rebuild the partial file and the stray are deleted and a new index is written.
    QCOMPARE(fixture.files(), QStringList({fileCacheId("clip") + ".mp4", "index.json"}));
  }

  void filesPastTheirValidityGoAtTheNextStart() {
    Fixture fixture;
    {
      auto cache = fixture.cache();
      store(*cache, put("short", "a", "mp4", 1h));
      store(*cache, put("long", "b"));
    }
    // Two hours is past the one-hour validity of "short" but well within that of "long".
    fixture.clock.advance(2h);
    auto cache = fixture.cache();

    QVERIFY(!lookUp(*cache, "short"));
    QVERIFY(lookUp(*cache, "long"));
    // The expired file is deleted from disk, not only hidden from lookups.
    QCOMPARE(fixture.files(), QStringList({fileCacheId("long") + ".mp4", "index.json"}));
  }

  // Over the bound, the files past their validity go first, then the least recently used;
  // the file just stored stays even when it alone passes the bound.
  void evictsOverTheSizeBound() {
    Fixture fixture;
    // A 10-byte bound against 4-byte files: a third file brings the total to 12 and forces an
    // eviction.
    auto cache = fixture.cache(10);
    store(*cache, put("old", "1234"));
    fixture.clock.advance(1min);
    // Expires one minute after it is stored, before "used" arrives two minutes later.
    store(*cache, put("expired", "1234", "mp4", 1min));
    fixture.clock.advance(2min);
    store(*cache, put("used", "1234"));
    QVERIFY(!lookUp(*cache, "expired"));  // 12 bytes: the expired file went first

    fixture.clock.advance(1min);
    // Looking up counts as use, so "old" (used at minute 4) is now more recent than "used" (minute
    // 3).
    QVERIFY(lookUp(*cache, "old"));  // now used more recently than "used"
    fixture.clock.advance(1min);
    // 12 bytes again with nothing expired, so the least recently used, "used", is evicted.
    store(*cache, put("new", "1234"));
    QVERIFY(lookUp(*cache, "old"));
    QVERIFY(!lookUp(*cache, "used"));
    QVERIFY(lookUp(*cache, "new"));

    // 20 bytes alone exceeds the bound: every other file is evicted, but the new one stays.
    store(*cache, put("huge", QByteArray(20, 'x')));
    QCOMPARE(fixture.files(), QStringList({fileCacheId("huge") + ".mp4", "index.json"}));
  }

  // The fake answers downloads from what the test serves, fails them offline or for a URL
  // not served, and records every call.
  void recordingFakeServesAndRecords() {
    RecordingFileCache fake;
    const QUrl url("https://cdn.example.com/mobile/assets/Fragment_Fixed_1.mp4");
    // Only this URL is served, with these bytes and this tag.
    fake.serve(url, "frames", QStringLiteral("\"v1\""));

    QVERIFY(!lookUp(fake, "clip"));
    const auto downloaded = runTask(fake.downloadFile(url, "clip"));
    QCOMPARE(contentOf(downloaded.value->path), QByteArray("frames"));
    QCOMPARE(downloaded.value->etag, QStringLiteral("\"v1\""));
    // The stored file's extension comes from the URL.
    QCOMPARE(QFileInfo(downloaded.value->path).suffix(), QStringLiteral("mp4"));
    QCOMPARE(lookUp(fake, "clip")->path, downloaded.value->path);
    store(fake, put("copy", "bytes", "json"));
    QCOMPARE(contentOf(lookUp(fake, "copy")->path), QByteArray("bytes"));

    // A URL that was not served fails as a 404.
    QCOMPARE(runTask(fake.downloadFile(QUrl("https://cdn.example.com/none.mp4"), "none"))
                 .errorAs<HttpStatusException>()->statusCode(), 404);
    fake.setOffline(true);
    // Offline, downloads fail in transport but the stored copy stays.
    QVERIFY(runTask(fake.downloadFile(url, "clip")).errorAs<HttpTransportException>());
    QCOMPARE(contentOf(lookUp(fake, "clip")->path), QByteArray("frames"));

    QCOMPARE(fake.lookups(), QList<QString>({"clip", "clip", "copy", "clip"}));
    // Three downloads were tried, two of them failing.
    QCOMPARE(fake.downloads().size(), 3);
    QCOMPARE(fake.downloads()[0], std::pair(url, QString("clip")));
    QCOMPARE(fake.puts().size(), 1);
    QCOMPARE(fake.puts()[0].fileExtension, QStringLiteral("json"));
  }
};

KESTRIX_CORE_TEST(TestDiskFileCache)

}  // namespace tst_disk_file_cache

#include "tst_disk_file_cache.moc"

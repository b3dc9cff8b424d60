/*
 * Serves a temporary directory through FakeContentDelivery and reads it back with
 * NetworkHttpClient. The cases cover whole files, HEAD, ETag revalidation, single byte ranges,
 * refused paths and methods, streaming in pieces of FileBodySender::kPieceBytes, and the
 * latest-version route that sits outside the file tree. Each table case first fetches the file
 * once to learn its ETag, then sends the request under test.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "fakes/account/fake_content_delivery.h"
#include "fakes/http/file_body_sender.h"
#include "platform/channels/channel_test_support.h"
#include "platform/http/network_http_client.h"
#include "platform/paths/private_file.h"
#include "runner/test_registry.h"

namespace tst_content_delivery_files {

using namespace kestrix::platform;
using kestrix::fakes::FakeContentDelivery;
using kestrix::fakes::FileBodySender;

class TestContentDeliveryFiles : public QObject {
  Q_OBJECT

 private slots:
  void servesTheFilesOfItsDirectory_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("contentRange");
    // Stands for the real ETag, which is known only after the probe request; the test body puts it
    // in.
    const QString tag = "(tag)";
    QTest::newRow("whole file") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "" << "" << 200
                                << QByteArray("0123456789") << "";
    QTest::newRow("HEAD") << QByteArray("HEAD") << "/mobile/assets/clip.ogv" << "" << "" << 200 << QByteArray() << "";
    QTest::newRow("unchanged") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "If-None-Match" << tag << 304
                               << QByteArray() << "";
    // If-None-Match may list several tags; a match anywhere in the list is enough for 304.
    QTest::newRow("one of several tags") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "If-None-Match"
                                         << "\"old\", " + tag << 304 << QByteArray() << "";
    QTest::newRow("changed") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "If-None-Match" << "\"old\"" << 200
                             << QByteArray("0123456789") << "";
    // Ranges count both ends: bytes 2 to 5 of the 10-byte "0123456789" are the 4 bytes "2345", and
    // Content-Range gives the total length after the slash.
    QTest::newRow("range") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "Range" << "bytes=2-5" << 206
                           << QByteArray("2345") << "bytes 2-5/10";
    QTest::newRow("open range") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "Range" << "bytes=7-" << 206
                                << QByteArray("789") << "bytes 7-9/10";
    // "bytes=-3" asks for the last three bytes, from 10 - 3 = 7 through 9.
    QTest::newRow("suffix range") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "Range" << "bytes=-3" << 206
                                  << QByteArray("789") << "bytes 7-9/10";
    QTest::newRow("range past the end") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "Range" << "bytes=10-"
                                        << 416 << QByteArray() << "bytes */10";
    // More than one range is answered with the whole file and 200, not with a 206.
    QTest::newRow("several ranges: whole file") << QByteArray("GET") << "/mobile/assets/clip.ogv" << "Range"
                                                << "bytes=0-1,4-5" << 200 << QByteArray("0123456789") << "";
    QTest::newRow("missing") << QByteArray("GET") << "/mobile/assets/none.ogv" << "" << "" << 404 << QByteArray()
                             << "";
    // The encoded dot segments would lead from the served "videos" directory up to secret.txt in
    // its parent; the answer is 404.
    QTest::newRow("climbing out") << QByteArray("GET") << "/mobile/%2E%2E/%2E%2E/secret.txt" << "" << "" << 404
                                  << QByteArray() << "";
    QTest::newRow("a directory") << QByteArray("GET") << "/mobile/assets" << "" << "" << 404 << QByteArray() << "";
    QTest::newRow("other method") << QByteArray("POST") << "/mobile/assets/clip.ogv" << "" << "" << 405
                                  << QByteArray() << "";
  }
  void servesTheFilesOfItsDirectory() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QString, header);
    QFETCH(QString, value);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, contentRange);
    QTemporaryDir root;
    // Files live under root/videos, which is what is served, so the URL path
    // /mobile/assets/clip.ogv maps to videos/mobile/assets/clip.ogv while secret.txt sits outside
    // it.
    QVERIFY(QDir(root.path()).mkpath("videos/mobile/assets"));
    writePrivateFile(root.filePath("videos/mobile/assets/clip.ogv"), "0123456789");
    writePrivateFile(root.filePath("secret.txt"), "secret");
    FakeContentDelivery delivery;
    delivery.serveFilesFrom(root.filePath("videos"));
    NetworkHttpClient client;
    const QUrl url = delivery.server().url("/mobile/assets/clip.ogv");
    const auto probe = runTask(client.get(url));
    const QString etag = probe.value->headers.value(u"ETag").value_or(QString());
    // The ETag must be a quoted, non-empty string.
    QVERIFY(etag.startsWith('"') && etag.endsWith('"') && etag.size() > 2);

    HttpRequest request{.method = method, .url = delivery.server().url(path)};
    if (!header.isEmpty()) request.headers.set(header, QString(value).replace("(tag)", etag));
    const auto outcome = runTask(client.send(request));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.value->statusCode, status);
    if (status != 404 && status != 405) QCOMPARE(outcome.value->body, body);
    QCOMPARE(outcome.value->headers.value(u"Content-Range").value_or(QString()), contentRange);
    // Answers that carry the file (200, 206) or confirm it unchanged (304) give the same ETag as
    // the probe.
    if (status == 200 || status == 206 || status == 304) QCOMPARE(outcome.value->headers.value(u"ETag"), etag);
    // The server records each file request together with the status it answered.
    QCOMPARE(delivery.fileRequests().last().status, status);
  }

  // A file larger than the pieces the server sends is streamed: whole or as a range it
  // arrives intact, and no more than a piece of it is held at a time.
  void streamsFilesLargerThanAPiece() {
    QTemporaryDir root;
    QByteArray content;
    // Three full pieces plus 7 bytes, so the last piece is partial; the byte values vary, so a
    // piece sent out of place would change the body.
    for (qint64 i = 0; i < 3 * FileBodySender::kPieceBytes + 7; ++i) content.append(char(i * 7 % 251));
    writePrivateFile(root.filePath("clip.mp4"), content);
    FakeContentDelivery delivery;
    delivery.serveFilesFrom(root.path());
    NetworkHttpClient client;
    const QUrl url = delivery.server().url("/clip.mp4");
    const auto whole = runTask(client.get(url));
    QVERIFY(!whole.error);
    QCOMPARE(whole.value->statusCode, 200);
    QCOMPARE(whole.value->body, content);
    HttpRequest ranged{.method = "GET", .url = url};
    ranged.headers.set("Range", "bytes=65000-200000");
    const auto part = runTask(client.send(ranged));
    QVERIFY(!part.error);
    QCOMPARE(part.value->statusCode, 206);
    // mid(65000, 135001) because the range includes both ends: 200000 - 65000 + 1 = 135001.
    QCOMPARE(part.value->body, content.mid(65000, 135001));
    QCOMPARE(part.value->headers.value(u"ETag"), whole.value->headers.value(u"ETag"));
    QVERIFY(delivery.server().largestBodyHeld() > 0);
    // The largest body the server held at once is at most one piece, so the file was sent in
    // pieces and never loaded whole.
    QVERIFY(delivery.server().largestBodyHeld() <= FileBodySender::kPieceBytes);
  }

  // The latest-version files keep their own routes beside the files.
  void keepsTheLatestVersionFiles() {
    QTemporaryDir root;
    FakeContentDelivery delivery;
    delivery.serveFilesFrom(root.path());
    delivery.setLatestIosVersion("HT201222", "18.2");
    NetworkHttpClient client;
    const auto outcome = runTask(client.get(delivery.server().url("/last-ios-version-config/HT201222/config.txt")));
    // The version is served as plain text with a trailing newline.
    QCOMPARE(outcome.value->body, QByteArray("18.2\n"));
    // The version file is answered from its own route, so no file request is recorded.
    QVERIFY(delivery.fileRequests().isEmpty());
  }
};

KESTRIX_CORE_TEST(TestContentDeliveryFiles)

}  // namespace tst_content_delivery_files

#include "tst_content_delivery_files.moc"

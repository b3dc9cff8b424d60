/*
 * Checks the NetworkImage QML item against a fake HTTP server. Each data row gives a URL and a
 * requested size to a scene whose engine has the network image provider with small caps. The test
 * then compares the final status, whether the picture or the placeholder shows, the decoded size,
 * the expected warning and the query the server received. Every test makes its own server and
 * scene, so request counts start at zero. A last test shows that a plain Image given a network
 * address fails without sending any request.
 */
#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "fakes/http/fake_http_server.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/network_image/network_image_provider.h"

namespace tst_network_image {

using kestrix::fakes::FakeHttpResponse;
using kestrix::fakes::FakeHttpServer;
using kestrix::platform::NetworkHttpClient;
using kestrix::shared_ui::NetworkImageProvider;

namespace {

// Encodes a solid picture of `size` as PNG bytes in memory, so the server answers with real,
// decodable pictures of known dimensions.
QByteArray png(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A fake server with the pictures and failures the rows ask for.
void servePictures(FakeHttpServer& server) {
  // Only these four paths have routes; the 404 row depends on asking for a path that has none.
  server.setRoute("GET", "/icon.png", FakeHttpResponse{.body = png({40, 30})});
  server.setRoute("GET", "/wide.png", FakeHttpResponse{.body = png({100, 10})});
  // 2048 bytes is twice the 1 KiB cap and is not a PNG, so that row's warning shows the byte cap
  // stops the load before any decoding.
  server.setRoute("GET", "/big.png", FakeHttpResponse{.body = QByteArray(2048, 'x')});
  server.setRoute("GET", "/text", FakeHttpResponse{.body = "no picture here"});
}

// A kit scene whose engine has the "net" provider over a client of its own, with a byte cap
// of 1 KiB and a size cap of 64 x 64.
struct NetworkImageScene {
  KitScene scene;

  NetworkImageScene() {
    // The engine takes ownership of the provider passed here as a raw pointer; the provider
    // fetches through a client of its own rather than the engine's network access.
    scene.engine().addImageProvider(
        NetworkImageProvider::kId,
        new NetworkImageProvider(std::make_shared<NetworkHttpClient>(),
                                 NetworkImageProvider::Limits{.maxBytes = 1024, .maxSide = 64}));
  }

  // Wraps `body` in a 400 x 800 Item that imports QtQuick and the shared UI module; returns false
  // when the scene fails to build, with the reasons left in the scene's errors.
  bool create(const QString& body) {
    return scene.create(("import QtQuick\nimport Kestrix.SharedUi\nItem {\n    width: 400; height: 800\n" +
                         body + "\n}\n")
                            .toUtf8());
  }
};

}  // namespace

class TestNetworkImage : public QObject {
  Q_OBJECT

 private slots:
  // An empty picture means the load ends in Image.Error and the placeholder stays; failure is
  // matched as literal text inside a warning; query is compared only when the URL points at the
  // fake server.
  void loadsThroughTheProviderOrShowsThePlaceholder_data() {
    QTest::addColumn<QString>("url");  // "{server}" is the fake server
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<QSize>("picture");  // empty: the placeholder stays
    QTest::addColumn<QString>("failure");  // a part of the image's warning
    QTest::addColumn<QString>("query");  // as the server received it
    QTest::newRow("picture") << "{server}/icon.png" << QSize() << QSize(40, 30) << "" << "";
    QTest::newRow("escapes in the query")
        << "{server}/icon.png?name=a%20b%2Fc&sig=x%2By" << QSize() << QSize(40, 30) << ""
        << "name=a%20b%2Fc&sig=x%2By";
    // 40 x 30 asked for at 20 x 20 comes out as 20 x 15: the aspect ratio is kept and the wider
    // side fits the request.
    QTest::newRow("decoded at the requested size")
        << "{server}/icon.png" << QSize(20, 20) << QSize(20, 15) << "" << "";
    QTest::newRow("404") << "{server}/missing.png?token=s3cret" << QSize() << QSize()
                         << "/missing.png: answered 404" << "token=s3cret";
    QTest::newRow("not a picture") << "{server}/text" << QSize() << QSize() << "/text: not a picture"
                                   << "";
    QTest::newRow("bytes past the cap") << "{server}/big.png" << QSize() << QSize()
                                        << "/big.png: response body larger than 1024 bytes" << "";
    // Asking for 10 x 10 does not get the picture through: the warning compares the picture's own
    // 100 x 10 against the 64 x 64 cap.
    QTest::newRow("picture past the size cap")
        << "{server}/wide.png" << QSize(10, 10) << QSize()
        << "a picture of 100 x 10 is larger than 64 x 64" << "";
    // Refused addresses never reach the server, and with the failOnWarning below, the token value
    // must not appear in the refusal warning either.
    QTest::newRow("plain http to another host")
        << "http://192.0.2.1/icon.png?token=s3cret" << QSize() << QSize() << "Refused GET" << "";
    QTest::newRow("local file") << "file:///etc/hostname" << QSize() << QSize() << "Refused GET"
                                << "";
  }
  void loadsThroughTheProviderOrShowsThePlaceholder() {
    QFETCH(QString, url);
    QFETCH(QSize, sourceSize);
    QFETCH(QSize, picture);
    QFETCH(QString, failure);
    QFETCH(QString, query);
    FakeHttpServer server;
    servePictures(server);
    // The fake server's port is chosen at run time, so "{server}" is replaced with its base URL
    // only here.
    url.replace("{server}", server.url("").toString());
    NetworkImageScene fixture;
    // Any warning that contains the token value fails the test, so failure messages may name the
    // path but must leave out the query.
    QTest::failOnWarning(QRegularExpression("s3cret"));
    if (!failure.isEmpty()) {
      // Escaped so that dots and other characters in the expected text match literally; the real
      // warning may hold more than this part.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(failure)));
    }

    // An invalid sourceSize is written as 0 x 0, which the rows use to mean that no size was
    // requested.
    QVERIFY2(fixture.create(QStringLiteral(R"(
    NetworkImage {
        objectName: "image"; width: 48; height: 48
        url: "%1"
        sourceSize.width: %2; sourceSize.height: %3
    })")
                                .arg(url, QString::number(sourceSize.isValid() ? sourceSize.width() : 0),
                                     QString::number(sourceSize.isValid() ? sourceSize.height() : 0))),
             qPrintable(fixture.scene.errors()));

    auto* image = fixture.scene.find("image");
    auto* shown = fixture.scene.find("networkImagePicture");
    auto* placeholder = fixture.scene.find("networkImagePlaceholder");
    // Checked straight after creation, before the event loop has run, so the load cannot have
    // finished yet.
    QVERIFY(placeholder->property("item").value<QObject*>());  // while it loads
    const int expectedStatus = picture.isEmpty() ? 3 : 1;  // Image.Error, Image.Ready
    QTRY_COMPARE(image->property("status").toInt(), expectedStatus);
    QCOMPARE(shown->isVisible(), !picture.isEmpty());
    QCOMPARE(placeholder->property("item").value<QObject*>() != nullptr, picture.isEmpty());
    if (!picture.isEmpty()) {
      QCOMPARE(QSizeF(shown->implicitWidth(), shown->implicitHeight()), QSizeF(picture));
    }
    // A URL on the fake server must lead to exactly one request; a refused URL must lead to none.
    if (url.startsWith(server.url("").toString())) {
      QCOMPARE(server.requests().size(), 1);
      QCOMPARE(server.requests().first().rawQuery, query);
    } else {
      QVERIFY(server.requests().isEmpty());
    }
  }

  // With no url set, the item stays at Image.Null, keeps its placeholder and never contacts the
  // server.
  void noAddressShowsThePlaceholderAndFetchesNothing() {
    FakeHttpServer server;
    NetworkImageScene fixture;
    QVERIFY2(fixture.create(R"(NetworkImage { objectName: "image"; width: 48; height: 48 })"),
             qPrintable(fixture.scene.errors()));

    QCOMPARE(fixture.scene.find("image")->property("status").toInt(), 0);  // Image.Null
    QVERIFY(fixture.scene.find("networkImagePlaceholder")->property("item").value<QObject*>());
    QVERIFY(server.requests().isEmpty());
  }

  // The engine's own network access refuses: an Image given a network address fails
  // without sending anything.
  void imagesNeverFetchOnTheirOwn() {
    FakeHttpServer server;
    servePictures(server);
    NetworkImageScene fixture;
    QVERIFY2(fixture.create(QStringLiteral(R"(Image { objectName: "direct"; source: "%1" })")
                                .arg(server.url("/icon.png").toString())),
             qPrintable(fixture.scene.errors()));

    // Registered after creation but before the QTRY loop, because the warning arrives while that
    // loop spins the event loop; the port is matched with \d+ because it changes from run to run.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QML Image: QML may not fetch http://127.0.0.1:\\d+/icon.png itself"));
    QTRY_COMPARE(fixture.scene.find("direct")->property("status").toInt(), 3);  // Image.Error
    QVERIFY(server.requests().isEmpty());
  }
};

KESTRIX_GUI_TEST(TestNetworkImage)

}  // namespace tst_network_image

#include "tst_network_image.moc"

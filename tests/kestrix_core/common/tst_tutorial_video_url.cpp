/*
 * Checks how tutorial video addresses are built. joinUrlPath joins a base URL and a relative path
 * with exactly one slash. tutorialVideoBaseUrl uses the tutorialVideos.baseUrl setting only when
 * it meets the scheme policy, and otherwise falls back to the built-in address. cleanup clears
 * AppSettings so one row's setting does not reach the next.
 */
#include <QRegularExpression>
#include <QTest>

#include "kestrix_core/common/tutorial_video_url.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_tutorial_video_url {

using kestrix::platform::AppSettings;

class TestTutorialVideoUrl : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { AppSettings::clear(); }

  // The tutorials write their paths with and without the leading slash; bases come with and
  // without a path and trailing slashes.
  void joinsBaseAndPathWithOneSlash_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading slash") << "https://cdn.example.com" << "/mobile/assets/a.mp4"
                                   << "https://cdn.example.com/mobile/assets/a.mp4";
    QTest::newRow("no leading slash") << "https://cdn.example.com" << "mobile/assets/a.mp4"
                                      << "https://cdn.example.com/mobile/assets/a.mp4";
    QTest::newRow("base with trailing slashes") << "https://cdn.example.com//" << "/mobile/assets/a.mp4"
                                                << "https://cdn.example.com/mobile/assets/a.mp4";
    QTest::newRow("base with a path") << "https://cdn.example.com/videos/" << "mobile/a.mp4"
                                      << "https://cdn.example.com/videos/mobile/a.mp4";
    QTest::newRow("doubled leading slashes") << "http://127.0.0.1:8080" << "//mobile/a.mp4"
                                             << "http://127.0.0.1:8080/mobile/a.mp4";
    // The base's query is dropped while its path is kept.
    QTest::newRow("base query dropped") << "https://cdn.example.com/v?x=1" << "a.mp4"
                                        << "https://cdn.example.com/v/a.mp4";
    // The path is percent-encoded, so a blank becomes %20 in the fully encoded form.
    QTest::newRow("blank in the name") << "https://cdn.example.com" << "mobile/a b.mp4"
                                       << "https://cdn.example.com/mobile/a%20b.mp4";
  }
  void joinsBaseAndPathWithOneSlash() {
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(kestrix::core::joinUrlPath(QUrl(base), path).toString(QUrl::FullyEncoded), expected);
  }

  // https anywhere, http only to a loopback host; anything else gives the build's address.
  void baseAddressFollowsTheSettingWithinThePolicy_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("taken");
    QTest::newRow("https") << "https://videos.example.com" << true;
    QTest::newRow("loopback http") << "http://127.0.0.1:4321" << true;
    QTest::newRow("remote http") << "http://videos.example.com" << false;
    QTest::newRow("other scheme") << "ftp://videos.example.com" << false;
    QTest::newRow("not an address") << "https://exa mple.com" << false;
  }
  void baseAddressFollowsTheSettingWithinThePolicy() {
    QFETCH(QString, setting);
    QFETCH(bool, taken);
    // The built-in address is read before the setting is written, so it can serve as the fallback
    // to compare against; it must itself use https.
    const QUrl built = kestrix::core::tutorialVideoBaseUrl();
    QCOMPARE(built.scheme(), QStringLiteral("https"));
    AppSettings::set("tutorialVideos.baseUrl", setting);
    // A rejected setting is expected to log one warning naming the key for each of the two calls
    // below. An expected message that is never logged fails the test.
    for (int read = 0; read < (taken ? 0 : 2); ++read) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("tutorialVideos.baseUrl"));
    }
    QCOMPARE(kestrix::core::tutorialVideoBaseUrl(), taken ? QUrl(setting) : built);
    // The setting has no trailing slash and the path has a leading one, so the expected text
    // simply joins them.
    QCOMPARE(kestrix::core::tutorialVideoUrl(u"/mobile/a.mp4").toString(),
             (taken ? setting : built.toString()) + "/mobile/a.mp4");
  }
};

KESTRIX_CORE_TEST(TestTutorialVideoUrl)

}  // namespace tst_tutorial_video_url

#include "tst_tutorial_video_url.moc"

/*
 * Tests opening URLs through ChannelUrlLauncher with a SimulatedUrlLauncher host, whose device
 * profile lists the installed schemes, and through the RecordingUrlLauncher fake. The profile
 * decides canOpen and open alike, and the case of a scheme does not matter. http and https links
 * count as handled and reach the browser callback when one is given. The host records each open.
 * Malformed URLs are refused by App, host and fake with messages that leave out the URL's text,
 * and a profile whose schemes are not a list of plain names is refused.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "platform/url_launcher/malformed_url_exception.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "platform/url_launcher/simulated_url_launcher.h"
#include "runner/test_registry.h"

namespace tst_url_launcher {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");
// One installed scheme has a capital letter, so matching against it must ignore case.
const QJsonObject kProfile{{"modelId", "iPhone15,2"}, {"installedUrlSchemes", QJsonArray{"whatsapp", "Mailto"}}};

// Throws when the outcome holds no value, so a failed call cannot pass as false.
bool answered(QCoro::Task<bool> task) {
  const auto outcome = runTask(std::move(task));
  if (!outcome.value) throw std::runtime_error("the call did not answer a boolean");
  return *outcome.value;
}

}  // namespace

class TestUrlLauncher : public QObject {
  Q_OBJECT

  using Opening = SimulatedUrlLauncher::Opening;

 private slots:
  void theProfileDecidesWhatCanBeOpened_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("handled");
    // https and http are handled without being listed, while file and a scheme the profile lacks
    // are not.
    QTest::newRow("installed scheme alone") << "whatsapp:" << true;
    QTest::newRow("installed scheme, other case") << "WhatsApp://send?text=hi" << true;
    QTest::newRow("profile's scheme in capitals") << "mailto:support@example.com" << true;
    QTest::newRow("scheme not installed") << "viber:" << false;
    QTest::newRow("https") << "https://example.com/help" << true;
    QTest::newRow("http") << "http://example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
  }
  void theProfileDecidesWhatCanBeOpened() {
    QFETCH(QString, url);
    QFETCH(bool, handled);
    LocalMessengerPair pair;
    SimulatedUrlLauncher host(pair.hostSide(), kPrefix, UrlLauncherDeviceProfile::fromJson(kProfile));
    ChannelUrlLauncher app(pair.appSide(), kPrefix);

    // canOpen only asks and leaves no opening. open is recorded either way, with opened telling
    // whether it worked.
    QCOMPARE(answered(app.canOpen(QUrl(url))), handled);
    QVERIFY(host.openings().isEmpty());
    QCOMPARE(answered(app.open(QUrl(url))), handled);
    QCOMPARE(host.openings().size(), 1);
    QCOMPARE(host.openings().front().opened, handled);
    // The recorded url is text and is compared as a QUrl, so it need only name the same URL as the
    // row.
    QCOMPARE(QUrl(host.openings().front().url), QUrl(url));
  }

  void everyOpenIsRecordedAndWebLinksReachTheBrowserOnlyWhenGiven() {
    LocalMessengerPair pair;
    QList<QUrl> browsed;
    SimulatedUrlLauncher host(pair.hostSide(), kPrefix, UrlLauncherDeviceProfile::fromJson(kProfile),
                              [&browsed](const QUrl& url) { browsed << url; });
    ChannelUrlLauncher app(pair.appSide(), kPrefix);
    // The same https link is opened twice and recorded and browsed twice, so nothing merges
    // repeats. viber: is recorded as not opened and never browsed.
    for (const char* url : {"https://example.com/a", "whatsapp:", "viber:", "https://example.com/a"}) {
      answered(app.open(QUrl(url)));
    }
    const QList<std::pair<QString, bool>> expected{
        {"https://example.com/a", true}, {"whatsapp:", true}, {"viber:", false}, {"https://example.com/a", true}};
    QCOMPARE(host.openings().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QCOMPARE(host.openings()[i].url, expected[i].first);
      QCOMPARE(host.openings()[i].opened, expected[i].second);
    }
    QCOMPARE(browsed, (QList<QUrl>{QUrl("https://example.com/a"), QUrl("https://example.com/a")}));

    // Without a browser web links are only recorded, and still count as opened.
    LocalMessengerPair quietPair;
    SimulatedUrlLauncher quiet(quietPair.hostSide(), kPrefix, {});
    QVERIFY(answered(ChannelUrlLauncher(quietPair.appSide(), kPrefix).open(QUrl("https://example.com/b"))));
    QCOMPARE(quiet.openings().size(), 1);
  }

  void malformedUrlsAreRefusedWithoutTheirText_data() {
    QTest::addColumn<QUrl>("url");
    // None of these can be opened: no URL at all, no scheme, a host that cannot be parsed and a
    // web scheme with no host.
    QTest::newRow("empty") << QUrl();
    QTest::newRow("no scheme") << QUrl("support@example.com");
    QTest::newRow("invalid") << QUrl("mailto://user@[bad-host");
    QTest::newRow("web without host") << QUrl("https://");
  }
  void malformedUrlsAreRefusedWithoutTheirText() {
    QFETCH(QUrl, url);
    LocalMessengerPair pair;
    SimulatedUrlLauncher host(pair.hostSide(), kPrefix, UrlLauncherDeviceProfile::fromJson(kProfile));
    ChannelUrlLauncher app(pair.appSide(), kPrefix);
    RecordingUrlLauncher fake({"https", "mailto"});
    // The launcher over the channel and the fake go through the same two calls by member pointer,
    // four calls per row. Each must fail with MalformedUrlException whose message leaves out the
    // "example" text of the URL.
    for (UrlLauncher* launcher : std::initializer_list<UrlLauncher*>{&app, &fake}) {
      for (auto call : {&UrlLauncher::canOpen, &UrlLauncher::open}) {
        const auto refused = runTask((launcher->*call)(url)).errorAs<MalformedUrlException>();
        QVERIFY(refused);
        QVERIFY(!QString::fromUtf8(refused->what()).contains("example"));
      }
    }
    // No refused call reached the host's record or the fake's logs.
    QVERIFY(host.openings().isEmpty());
    QVERIFY(fake.queries().isEmpty() && fake.opens().isEmpty());
  }

  void theHostRefusesWhatItCannotParse_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<EncodableValue>("arguments");
    QTest::addColumn<QString>("code");
    // Sent over a raw MethodChannel, bypassing the App's checks. Text that is relative or has a
    // non-numeric port gets malformed-url. A number, or no arguments at all, gets bad-arguments.
    EncodableMap relative;
    relative.insert("url", QStringLiteral("user@example.com"));
    EncodableMap invalid;
    invalid.insert("url", QStringLiteral("https://user@example.com:port"));
    EncodableMap number;
    number.insert("url", 7);
    QTest::newRow("relative") << "open" << EncodableValue(relative) << "malformed-url";
    QTest::newRow("invalid port") << "canOpen" << EncodableValue(invalid) << "malformed-url";
    QTest::newRow("not text") << "open" << EncodableValue(number) << "bad-arguments";
    QTest::newRow("no arguments") << "canOpen" << EncodableValue() << "bad-arguments";
  }
  void theHostRefusesWhatItCannotParse() {
    QFETCH(QString, method);
    QFETCH(EncodableValue, arguments);
    QFETCH(QString, code);
    LocalMessengerPair pair;
    SimulatedUrlLauncher host(pair.hostSide(), kPrefix, UrlLauncherDeviceProfile::fromJson(kProfile));
    const MethodChannel channel(pair.appSide(), ChannelUrlLauncher::channelName(kPrefix));
    const auto refused = runTask(channel.invokeMethod(method, arguments)).errorAs<PlatformException>();
    QVERIFY(refused);
    QCOMPARE(refused->code(), code);
    // The host's message must not quote the URL either.
    QVERIFY(!QString::fromUtf8(refused->what()).contains("example"));
    QVERIFY(host.openings().isEmpty());
  }

  // No host is made, so both calls fail with MissingPluginException.
  void callsWithoutTheHostsServiceFail() {
    LocalMessengerPair pair;
    ChannelUrlLauncher app(pair.appSide(), kPrefix);
    QVERIFY(runTask(app.canOpen(QUrl("whatsapp:"))).errorAs<MissingPluginException>());
    QVERIFY(runTask(app.open(QUrl("https://example.com"))).errorAs<MissingPluginException>());
  }

  // Each row holds something other than a list of non-empty scheme names without a colon: a bare
  // text, a name with a colon, a number in the list and an empty name.
  void profileRefusesWhatIsNoListOfSchemes_data() {
    QTest::addColumn<QJsonValue>("schemes");
    QTest::newRow("one text") << QJsonValue("whatsapp");
    QTest::newRow("with a colon") << QJsonValue(QJsonArray{"whatsapp:"});
    QTest::newRow("a number") << QJsonValue(QJsonArray{"whatsapp", 3});
    QTest::newRow("empty name") << QJsonValue(QJsonArray{""});
  }
  void profileRefusesWhatIsNoListOfSchemes() {
    QFETCH(QJsonValue, schemes);
    // try/catch instead of QVERIFY_THROWS_EXCEPTION, so the message can be checked to name the
    // installedUrlSchemes key.
    try {
      UrlLauncherDeviceProfile::fromJson(QJsonObject{{"installedUrlSchemes", schemes}});
      QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
      QVERIFY2(QString::fromUtf8(e.what()).contains("installedUrlSchemes"), e.what());
    }
  }

  // The fake answers from its own scheme list, so https fails here. It logs every query and open.
  // After setFails(true), the failing open is still logged, hence two opens.
  void recordingFakeAnswersFromItsSchemesAndCanFail() {
    RecordingUrlLauncher fake({"whatsapp"});
    QVERIFY(answered(fake.canOpen(QUrl("whatsapp:"))));
    QVERIFY(!answered(fake.open(QUrl("https://example.com"))));
    QCOMPARE(fake.queries(), QList<QUrl>{QUrl("whatsapp:")});
    QCOMPARE(fake.opens(), QList<QUrl>{QUrl("https://example.com")});
    fake.setFails(true);
    QVERIFY(runTask(fake.open(QUrl("whatsapp:"))).errorAs<PlatformException>());
    QCOMPARE(fake.opens().size(), 2);
  }
};

KESTRIX_CORE_TEST(TestUrlLauncher)

}  // namespace tst_url_launcher

#include "tst_url_launcher.moc"

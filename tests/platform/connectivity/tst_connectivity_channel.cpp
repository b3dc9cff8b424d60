/*
 * Tests ChannelConnectivity, the app-side client that learns connection kinds and Wi-Fi facts from
 * a host over a method channel and an event channel, both named from an application prefix. Each
 * test gets a fresh LocalMessengerPair. Its host side is served either by SimulatedNetwork, which
 * acts as the host from a ConnectivityDeviceProfile, or by hand-built handlers that send odd
 * answers and events. Failures are compared as failureKind strings, and the tests check that no
 * failure or bad answer moves current() away from None. The last tests cover the profile's JSON
 * validation and the answering, counting and failing of the simulated and recording fakes.
 */
#include <QJsonObject>
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/connectivity/channel_connectivity.h"
#include "platform/connectivity/recording_wifi_info.h"
#include "platform/connectivity/simulated_connectivity.h"
#include "platform/connectivity/simulated_network.h"
#include "runner/test_registry.h"

namespace tst_connectivity_channel {

using namespace kestrix::platform;
using Kinds = QList<ConnectionKind>;
using Fact = std::optional<QString>;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

// A host whose connectivity events a test sends by hand.
class HandMadeEvents : public EventStreamHandler {
 public:
  // Filled when the app starts listening and cleared when it cancels, so a test must wait for it
  // before sending events.
  std::shared_ptr<EventSink> sink;
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> newSink) override { sink = std::move(newSink); }
  void onCancel(const EncodableValue&) override { sink.reset(); }
};

}  // namespace

// The App's client against the host's simulated network, over an in-process messenger pair.
class TestConnectivityChannel : public QObject {
  Q_OBJECT

  std::unique_ptr<LocalMessengerPair> pair_;

 private slots:
  // A new pair for every test function and every data row, so no handler or listener registered by
  // one run reaches the next.
  void init() { pair_ = std::make_unique<LocalMessengerPair>(); }
  void cleanup() { pair_.reset(); }

  void channelNamesFollowTheApplicationIdentifier() {
    QCOMPARE(ChannelConnectivity::channelName(kPrefix), "app.kestrix.test/connectivity");
    QCOMPARE(ChannelConnectivity::eventChannelName(kPrefix), "app.kestrix.test/connectivity/events");
  }

  void theAppFollowsTheHostsConnection() {
    SimulatedNetwork host(pair_->hostSide(), kPrefix,
                          ConnectivityDeviceProfile::fromJson({{"connection", "mobile"}}));
    ChannelConnectivity app(pair_->appSide(), kPrefix);
    QSignalSpy changes(&app, &Connectivity::changed);
    // Until the event channel delivers something, current() reports None.
    QCOMPARE(app.current(), Kinds{ConnectionKind::None});  // nothing heard yet

    // The host tells the current connection as soon as the App listens, then each change.
    QTRY_COMPARE(app.current(), Kinds{ConnectionKind::Mobile});
    host.connectTo(ConnectionKind::Wifi);
    // Repeating the same kind adds no signal: the three signals are Mobile, Wifi and None, as
    // indexes 1 and 2 below confirm.
    host.connectTo(ConnectionKind::Wifi);
    QTRY_COMPARE(app.current(), Kinds{ConnectionKind::Wifi});
    host.connectTo(ConnectionKind::None);
    QTRY_COMPARE(changes.size(), 3);
    QCOMPARE(changes.at(1).at(0).value<Kinds>(), Kinds{ConnectionKind::Wifi});
    QCOMPARE(changes.at(2).at(0).value<Kinds>(), Kinds{ConnectionKind::None});

    host.connectTo(ConnectionKind::Mobile);
    // checkConnectivity asks the host directly, and once it returns, current() already shows the
    // answer without waiting on an event.
    const auto checked = runTask(app.checkConnectivity());
    QVERIFY(checked.value);
    QCOMPARE(*checked.value, Kinds{ConnectionKind::Mobile});
    QCOMPARE(app.current(), Kinds{ConnectionKind::Mobile});
  }

  void wifiFactsComeFromTheProfileWhileOnWifi_data() {
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<ConnectionKind>("connection");
    QTest::addColumn<Fact>("ipv4");
    QTest::addColumn<Fact>("name");
    const QJsonObject home{{"wifiIPv4", "192.168.1.23"}, {"wifiName", "Home"}};
    QTest::newRow("defaults: loopback") << QJsonObject() << ConnectionKind::Wifi << Fact("127.0.0.1") << Fact("Home");
    QTest::newRow("profile's network") << home << ConnectionKind::Wifi << Fact("192.168.1.23") << Fact("Home");
    // Off Wi-Fi both facts are empty even though the profile sets them.
    QTest::newRow("mobile data") << home << ConnectionKind::Mobile << Fact() << Fact();
    QTest::newRow("no connection") << home << ConnectionKind::None << Fact() << Fact();
    // An explicit JSON null withholds only that fact, while the other keeps its default.
    QTest::newRow("name withheld") << QJsonObject{{"wifiName", QJsonValue::Null}} << ConnectionKind::Wifi
                                   << Fact("127.0.0.1") << Fact();
    QTest::newRow("no address") << QJsonObject{{"wifiIPv4", QJsonValue::Null}} << ConnectionKind::Wifi << Fact()
                                << Fact("Home");
  }
  void wifiFactsComeFromTheProfileWhileOnWifi() {
    QFETCH(QJsonObject, profile);
    QFETCH(ConnectionKind, connection);
    QFETCH(Fact, ipv4);
    QFETCH(Fact, name);
    SimulatedNetwork host(pair_->hostSide(), kPrefix, ConnectivityDeviceProfile::fromJson(profile));
    ChannelConnectivity app(pair_->appSide(), kPrefix);
    host.connectTo(connection);

    const auto askedIPv4 = runTask(app.wifiIPv4());
    const auto askedName = runTask(app.wifiName());
    QVERIFY(askedIPv4.value && askedName.value);
    QCOMPARE(*askedIPv4.value, ipv4);
    QCOMPARE(*askedName.value, name);
  }

  void hostFailuresBecomeTypedErrors_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<EncodableValue>("answer");  // a text answer "throw" makes the host refuse
    QTest::addColumn<QString>("failure");
    QTest::newRow("check refused") << "check" << EncodableValue("throw") << "PlatformException unavailable";
    QTest::newRow("check not a list") << "check" << EncodableValue(3) << "invalid_argument";
    // The check answer must be a non-empty list of known kind names. A number, an empty list, or a
    // list naming "satellite" each fail with std::invalid_argument.
    QTest::newRow("check empty list") << "check" << EncodableValue(EncodableList{}) << "invalid_argument";
    QTest::newRow("check unknown kind") << "check" << EncodableValue(EncodableList{EncodableValue("satellite")})
                                        << "invalid_argument";
    QTest::newRow("address refused") << "wifiIPv4" << EncodableValue("throw") << "PlatformException unavailable";
    // Wi-Fi facts must come back as text. A number or a bool fails with std::invalid_argument.
    QTest::newRow("address not text") << "wifiIPv4" << EncodableValue(192) << "invalid_argument";
    QTest::newRow("name not text") << "wifiName" << EncodableValue(true) << "invalid_argument";
  }
  void hostFailuresBecomeTypedErrors() {
    QFETCH(QString, method);
    QFETCH(EncodableValue, answer);
    QFETCH(QString, failure);
    // The handler ignores which method was called, so the row's answer reaches whichever question
    // the row asks.
    MethodChannel(pair_->hostSide(), ChannelConnectivity::channelName(kPrefix))
        .setMethodCallHandler([answer](MethodCall) -> QCoro::Task<EncodableValue> {
          if (answer == EncodableValue("throw")) throw PlatformException("unavailable", "No network service");
          co_return answer;
        });
    ChannelConnectivity app(pair_->appSide(), kPrefix);

    std::exception_ptr error;
    if (method == "check") error = runTask(app.checkConnectivity()).error;
    if (method == "wifiIPv4") error = runTask(app.wifiIPv4()).error;
    if (method == "wifiName") error = runTask(app.wifiName()).error;
    QCOMPARE(failureKind(error), failure);
    // No failed or rejected answer changes current() from None.
    QCOMPARE(app.current(), Kinds{ConnectionKind::None});
  }

  void withoutAHostServiceQuestionsFailAndNothingChanges() {
    ChannelConnectivity app(pair_->appSide(), kPrefix);
    // With nothing registered on the host side, questions fail with MissingPluginException.
    QCOMPARE(failureKind(runTask(app.checkConnectivity()).error), "MissingPluginException");
    QCOMPARE(failureKind(runTask(app.wifiIPv4()).error), "MissingPluginException");
    QCOMPARE(app.current(), Kinds{ConnectionKind::None});
  }

  void malformedEventsAreIgnored() {
    auto events = std::make_shared<HandMadeEvents>();
    EventChannel(pair_->hostSide(), ChannelConnectivity::eventChannelName(kPrefix)).setStreamHandler(events);
    ChannelConnectivity app(pair_->appSide(), kPrefix);
    // Wait until the app has subscribed, because until then sink is null and there is nowhere to
    // send.
    QTRY_VERIFY(events->sink);
    // Two warnings are expected, one for the bare text and one for the list holding "satellite". A
    // list with any unknown name is dropped whole, not partly kept.
    QTest::ignoreMessage(QtWarningMsg, "Ignored a connectivity event that is no list of connection kinds");
    QTest::ignoreMessage(QtWarningMsg, "Ignored a connectivity event that is no list of connection kinds");
    events->sink->success(EncodableValue("wifi"));
    events->sink->success(EncodableList{EncodableValue("wifi"), EncodableValue("satellite")});
    events->sink->success(EncodableList{EncodableValue("wifi"), EncodableValue("vpn")});
    // Only the third event, whose names are all known, updates current(). "vpn" maps to Vpn.
    QTRY_COMPARE(app.current(), (Kinds{ConnectionKind::Wifi, ConnectionKind::Vpn}));
  }

  void profileRejectsValuesItCannotUse_data() {
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<QString>("key");
    // The profile's connection refuses "ethernet", even though ConnectionKind has an Ethernet
    // value.
    QTest::newRow("unknown connection") << QJsonObject{{"connection", "ethernet"}} << "connection";
    QTest::newRow("connection not text") << QJsonObject{{"connection", true}} << "connection";
    // wifiIPv4 must be four dotted decimal parts, each 0 to 255. Three parts, the short form
    // "127.1", 256, an IPv6 address and a plain number are all refused.
    QTest::newRow("three parts") << QJsonObject{{"wifiIPv4", "192.168.1"}} << "wifiIPv4";
    QTest::newRow("short form") << QJsonObject{{"wifiIPv4", "127.1"}} << "wifiIPv4";
    QTest::newRow("out of range") << QJsonObject{{"wifiIPv4", "192.168.1.256"}} << "wifiIPv4";
    QTest::newRow("IPv6") << QJsonObject{{"wifiIPv4", "fe80::1"}} << "wifiIPv4";
    QTest::newRow("address not text") << QJsonObject{{"wifiIPv4", 3232235777.0}} << "wifiIPv4";
    QTest::newRow("name not text") << QJsonObject{{"wifiName", 5}} << "wifiName";
  }
  void profileRejectsValuesItCannotUse() {
    QFETCH(QJsonObject, json);
    QFETCH(QString, key);
    try {
      ConnectivityDeviceProfile::fromJson(json);
      QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
      // The message must name the key in double quotes, for example "wifiIPv4" with its quotes.
      QVERIFY2(QString::fromUtf8(e.what()).contains('"' + key + '"'), e.what());
    }
  }

  // The fakes features are tested with answer what they are told, count the questions and
  // fail them on demand.
  void fakesAnswerRecordAndFail() {
    SimulatedConnectivity connectivity({ConnectionKind::Mobile});
    RecordingWifiInfo wifi(QStringLiteral("10.0.0.5"), std::nullopt);
    QCOMPARE(*runTask(connectivity.checkConnectivity()).value, Kinds{ConnectionKind::Mobile});
    QCOMPARE(*runTask(wifi.wifiIPv4()).value, Fact("10.0.0.5"));
    QCOMPARE(*runTask(wifi.wifiName()).value, Fact());

    // Once failures are set, both fakes fail but keep counting. checks() is 2, one success and one
    // failure, and questions() lists each call in order, including the failed one.
    connectivity.setCheckFailure(std::make_exception_ptr(PlatformException("unavailable")));
    wifi.setFailure(std::make_exception_ptr(PlatformException("unavailable")));
    QCOMPARE(failureKind(runTask(connectivity.checkConnectivity()).error), "PlatformException unavailable");
    QCOMPARE(failureKind(runTask(wifi.wifiName()).error), "PlatformException unavailable");
    QCOMPARE(connectivity.checks(), 2);
    QCOMPARE(wifi.questions(), (QStringList{"wifiIPv4", "wifiName", "wifiName"}));
  }
};

KESTRIX_CORE_TEST(TestConnectivityChannel)

}  // namespace tst_connectivity_channel

#include "tst_connectivity_channel.moc"

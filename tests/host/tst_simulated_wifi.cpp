#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextStream>
#include <stdexcept>

#include "host/simulated_wifi.h"
#include "runner/test_registry.h"

namespace tst_simulated_wifi {

using kestrix::host::SimulatedWifi;

namespace {

QJsonObject profileOf(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

// The network the host plays holds the phone's address the device profile gives, or the
// profile is refused at start, naming the key and why: the App's sweep of the phone's /24
// never reaches past the network played.
class TestSimulatedWifi : public QObject {
  Q_OBJECT

 private slots:
  void theProfilesAddressIsOnTheNetworkPlayed_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("phone");    // the address the network is played around; empty: the network's own
    QTest::addColumn<QString>("refusal");  // a part of the refusal; empty: none
    QTest::newRow("home, its own address") << QByteArray("{}") << "" << "";
    QTest::newRow("home around the address") << QByteArray(R"({"wifiIPv4": "10.254.254.1"})") << "10.254.254.1" << "";
    QTest::newRow("no address") << QByteArray(R"({"wifiIPv4": null})") << "" << "";
    QTest::newRow("not an address: the connectivity profile's to refuse")
        << QByteArray(R"({"wifiIPv4": "192.168.1"})") << "" << "";
    QTest::newRow("home on loopback") << QByteArray(R"({"wifiIPv4": "127.0.0.23"})") << ""
                                      << R"("wifiIPv4" "127.0.0.23" lies on the loopback network)";
    QTest::newRow("home, first of its /24") << QByteArray(R"({"wifiIPv4": "10.254.254.0"})") << ""
                                            << R"("wifiIPv4" "10.254.254.0" is the first address)";
    QTest::newRow("home, last of its /24") << QByteArray(R"({"wifiIPv4": "10.254.254.255"})") << ""
                                           << R"("wifiIPv4" "10.254.254.255" is the last address)";
    QTest::newRow("home, multicast") << QByteArray(R"({"wifiIPv4": "224.0.0.1"})") << ""
                                     << R"("wifiIPv4" "224.0.0.1" is no address of a single device)";
    QTest::newRow("loopback around the address")
        << QByteArray(R"({"wifiNetwork": "loopback", "wifiIPv4": "127.0.5.9"})") << "127.0.5.9" << "";
    QTest::newRow("loopback, elsewhere") << QByteArray(R"({"wifiNetwork": "loopback", "wifiIPv4": "10.254.254.1"})")
                                         << "" << R"("wifiIPv4" "10.254.254.1" is not on the loopback network)";
    QTest::newRow("unknown network") << QByteArray(R"({"wifiNetwork": "cafe"})") << "" << R"("wifiNetwork")";
  }

  void theProfilesAddressIsOnTheNetworkPlayed() {
    QFETCH(QByteArray, profile);
    QFETCH(QString, phone);
    QFETCH(QString, refusal);
    try {
      const SimulatedWifi::Choice choice = SimulatedWifi::choiceIn(profileOf(profile));
      QVERIFY2(refusal.isEmpty(), "accepted");
      QCOMPARE(choice.phone.value_or(QHostAddress()).toString(), phone);
    } catch (const std::invalid_argument& failure) {
      QVERIFY2(!refusal.isEmpty() && QString::fromUtf8(failure.what()).contains(refusal), failure.what());
    }
  }

  // Where the home network cannot be played, the phone goes to the loopback network unless
  // the profile names an address of its own, which that network would not hold.
  void anAddressTheFallbackWouldNotHoldStopsTheStart() {
    QString log;
    QTextStream stream(&log);
    const SimulatedWifi::Circumstances realServers{.localServers = false};
    const SimulatedWifi fallback = SimulatedWifi::join({}, realServers, stream);
    QCOMPARE(fallback.kind, SimulatedWifi::Kind::loopback);
    QCOMPARE(fallback.phoneAddress, "127.0.0.1");
    QVERIFY2(log.contains("The home Wi-Fi network is not played (the App talks to the servers of the settings file)"),
             qPrintable(log));
    const SimulatedWifi::Choice given = SimulatedWifi::choiceIn(profileOf(R"({"wifiIPv4": "10.254.254.1"})"));
    try {
      SimulatedWifi::join(given, realServers, stream);
      QFAIL("joined");
    } catch (const std::runtime_error& failure) {
      QVERIFY2(QByteArray(failure.what()).contains(R"("wifiIPv4" "10.254.254.1")"), failure.what());
    }
    const SimulatedWifi onLoopback =
        SimulatedWifi::join({SimulatedWifi::Kind::loopback, QHostAddress(QStringLiteral("127.0.5.9"))}, {}, stream);
    QCOMPARE(onLoopback.phoneAddress, "127.0.5.9");
  }
};

KESTRIX_CORE_TEST(TestSimulatedWifi)

}  // namespace tst_simulated_wifi

#include "tst_simulated_wifi.moc"

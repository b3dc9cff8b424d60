/*
 * Tests the Connectivity service, which reports the current list of connection kinds and emits
 * changed with the new list. SimulatedConnectivity shows that changed is queued rather than
 * emitted inside setKinds, and that setting equal kinds emits nothing. A data-driven test fixes
 * the table NetworkInformationConnectivity::kindsFor uses to turn Qt's reachability and transport
 * medium into kinds. Another test checks the log text of describeConnectionKinds. The last test
 * checks that the process-wide connectivity() accessor falls back to a
 * NetworkInformationConnectivity once the installed service is destroyed.
 */
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/connectivity/active_connectivity.h"
#include "platform/connectivity/network_information_connectivity.h"
#include "platform/connectivity/simulated_connectivity.h"
#include "runner/test_registry.h"

namespace tst_connectivity {

using namespace kestrix::platform;
using Kinds = QList<ConnectionKind>;
using Reachability = QNetworkInformation::Reachability;
using TransportMedium = QNetworkInformation::TransportMedium;

class TestConnectivity : public QObject {
  Q_OBJECT

 private slots:
  void changesAreAnnouncedAfterTheCallAndOnlyWhenDifferent() {
    SimulatedConnectivity connectivity({ConnectionKind::Wifi});
    QSignalSpy changes(&connectivity, &Connectivity::changed);

    // Equal to the starting kinds, so this call must queue no signal.
    connectivity.setKinds({ConnectionKind::Wifi});  // no change
    connectivity.setKinds({ConnectionKind::Wifi, ConnectionKind::Mobile});
    QCOMPARE(connectivity.current(), (Kinds{ConnectionKind::Wifi, ConnectionKind::Mobile}));
    // current() already shows the new kinds while the spy is still empty, because the signal is
    // only delivered once the event loop runs.
    QCOMPARE(changes.size(), 0);  // not inside the call
    // Same as the kinds just set, so no signal is queued for it.
    connectivity.setKinds({ConnectionKind::Wifi, ConnectionKind::Mobile});
    connectivity.setKinds({ConnectionKind::None});

    // QTRY_COMPARE runs the event loop until the queued signals arrive. The four calls hold only
    // two real differences, Wifi to Wifi+Mobile and Wifi+Mobile to None, so exactly two signals
    // come.
    QTRY_COMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).value<Kinds>(),
             (Kinds{ConnectionKind::Wifi, ConnectionKind::Mobile}));
    QCOMPARE(changes.at(1).at(0).value<Kinds>(), (Kinds{ConnectionKind::None}));
  }

  void kindsOfReachabilityAndMedium_data() {
    QTest::addColumn<Reachability>("reachability");
    QTest::addColumn<TransportMedium>("medium");
    QTest::addColumn<Kinds>("kinds");
    // Disconnected maps to None whatever the medium. Unknown reachability maps to Other rather
    // than to the medium's kind.
    QTest::newRow("disconnected") << Reachability::Disconnected << TransportMedium::WiFi
                                  << Kinds{ConnectionKind::None};
    QTest::newRow("unknown reachability") << Reachability::Unknown << TransportMedium::WiFi
                                          << Kinds{ConnectionKind::Other};
    QTest::newRow("online wifi") << Reachability::Online << TransportMedium::WiFi
                                 << Kinds{ConnectionKind::Wifi};
    // Local and Site reachability count as connected, so the medium alone picks the kind.
    QTest::newRow("local wifi") << Reachability::Local << TransportMedium::WiFi
                                << Kinds{ConnectionKind::Wifi};
    QTest::newRow("site ethernet") << Reachability::Site << TransportMedium::Ethernet
                                   << Kinds{ConnectionKind::Ethernet};
    QTest::newRow("cellular") << Reachability::Online << TransportMedium::Cellular
                              << Kinds{ConnectionKind::Mobile};
    QTest::newRow("bluetooth") << Reachability::Online << TransportMedium::Bluetooth
                               << Kinds{ConnectionKind::Bluetooth};
    // Online with an unknown medium maps to Other.
    QTest::newRow("medium unknown") << Reachability::Online << TransportMedium::Unknown
                                    << Kinds{ConnectionKind::Other};
  }
  void kindsOfReachabilityAndMedium() {
    QFETCH(Reachability, reachability);
    QFETCH(TransportMedium, medium);
    QFETCH(Kinds, kinds);
    QCOMPARE(NetworkInformationConnectivity::kindsFor(reachability, medium), kinds);
  }

  void kindsAreDescribedForTheLog() {
    QCOMPARE(describeConnectionKinds({ConnectionKind::Wifi, ConnectionKind::Mobile}),
             "[wifi, mobile]");
    // An empty list still prints its brackets.
    QCOMPARE(describeConnectionKinds({}), "[]");
  }

  void processWideServiceOutlivesNoInstalledOne() {
    auto installed = std::make_unique<SimulatedConnectivity>();
    // installConnectivity gets a raw pointer while the test keeps ownership through the
    // unique_ptr.
    installConnectivity(installed.get());
    QCOMPARE(&connectivity(), installed.get());

    // Once the installed object is destroyed, connectivity() must stop returning it.
    installed.reset();  // the host's service went away: a desktop one takes over
    Connectivity& fallback = connectivity();
    QVERIFY(qobject_cast<NetworkInformationConnectivity*>(&fallback));
    // The fallback reports exactly one kind.
    QCOMPARE(fallback.current().size(), 1);
    // A second call returns the same fallback object, not a new one.
    QCOMPARE(&connectivity(), &fallback);
  }
};

KESTRIX_CORE_TEST(TestConnectivity)

}  // namespace tst_connectivity

#include "tst_connectivity.moc"

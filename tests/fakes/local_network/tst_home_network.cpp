#include <QTest>
#include <algorithm>

#include <qcoro/qcorotask.h>

#include "fakes/http/fake_http_server.h"
#include "fakes/local_network/fake_local_cameras.h"
#include "fakes/local_network/home_network.h"
#include "platform/async/fake_clock.h"
#include "platform/local_network/icmp_echo_socket.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "platform/local_network/linux_icmp_sweeper.h"
#include "platform/local_network/tcp_http_status_prober.h"
#include "runner/test_registry.h"

namespace tst_home_network {

using kestrix::fakes::FakeHttpServer;
using kestrix::fakes::FakeLocalCameras;
using kestrix::fakes::HomeNetwork;
using namespace kestrix::platform;
using namespace std::chrono_literals;

// The home network the host's phone is on, in this test's own network namespace, played
// around a phone address a device profile gives (here the router's place, host 1): what a
// sweep of its /24 finds and what the probes of the answering hosts get.
class TestHomeNetwork : public QObject {
  Q_OBJECT

  const HomeNetwork network_{QHostAddress(QStringLiteral("10.254.254.1"))};
  const Subnet24 home_ = Subnet24::of(network_.phone().toString());

  QList<IcmpHost> sweep(Subnet24 subnet) {
    FakeClock clock;
    LinuxIcmpSweeper sweeper(clock);
    std::optional<QList<IcmpHost>> hosts;
    [](LinuxIcmpSweeper& sweeper, Subnet24 subnet, std::optional<QList<IcmpHost>>& out) -> QCoro::Task<> {
      out = co_await sweeper.sweep(IcmpSweepRequest{subnet, 1, 255, 1000ms});
    }(sweeper, subnet, hosts);
    for (int turn = 0; turn < 10 && !hosts; ++turn) QCoreApplication::processEvents();
    clock.advance(1000ms);
    QCoreApplication::processEvents();
    return hosts.value_or(QList<IcmpHost>{});
  }

  static IcmpHost hostAt(const QHostAddress& address) {
    return {int(address.toIPv4Address() & 0xFF), address.toString()};
  }

 private slots:
  void initTestCase() {
    // The router makes room for the phone (two devices on one address would leave the
    // network unmade, and every test skipped).
    QCOMPARE(network_.household(), (QList<QHostAddress>{QHostAddress(QStringLiteral("10.254.254.12")),
                                                        QHostAddress(QStringLiteral("10.254.254.15")),
                                                        QHostAddress(QStringLiteral("10.254.254.23")),
                                                        QHostAddress(QStringLiteral("10.254.254.34"))}));
    if (const QString refusal = network_.enter(); !refusal.isEmpty()) QSKIP(qPrintable(refusal));
    try {
      IcmpEchoSocket socket;
    } catch (const IcmpUnavailableException& refusal) {
      QSKIP(refusal.what());
    }
  }

  // The phone, its household and the cameras answer, in ascending order; every other host of
  // the /24 is silent. The loopback network still answers whole inside the namespace.
  void aSweepFindsTheHouseholdAndTheCameras() {
    QList<IcmpHost> expected;
    for (const QHostAddress& device : QList<QHostAddress>{network_.phone()} + network_.household() +
                                          network_.cameras()) {
      expected.append(hostAt(device));
    }
    std::sort(expected.begin(), expected.end(), [](const IcmpHost& a, const IcmpHost& b) { return a.number < b.number; });
    QCOMPARE(expected.size(), 7);
    QCOMPARE(sweep(home_), expected);
    QCOMPARE(sweep(Subnet24::of(QStringLiteral("127.0.0.1"))).size(), 255);
  }

  // Cameras on their addresses serve their page; the other answering hosts, the phone
  // itself among them, refuse the probe's port. A server on 127.0.0.1 answers as outside.
  void onlyTheCamerasServeAPage() {
    FakeLocalCameras cameras(FakeLocalCameras::Sockets::open(network_.cameras()));
    TcpHttpStatusProber prober(cameras.port());
    for (const QHostAddress& camera : network_.cameras()) {
      QCOMPARE(QCoro::waitFor(prober.fetchStatus(home_, hostAt(camera).number)).status, 200);
    }
    for (const QHostAddress& device : QList<QHostAddress>{network_.phone()} + network_.household()) {
      QCOMPARE(QCoro::waitFor(prober.fetchStatus(home_, hostAt(device).number)).failure, ProbeFailure::refused);
    }
    FakeHttpServer local;
    local.setRoute("GET", QStringLiteral("/"), kestrix::fakes::FakeHttpResponse{.status = 200});
    QCOMPARE(QCoro::waitFor(TcpHttpStatusProber(local.port()).fetchStatus(Subnet24::of(QStringLiteral("127.0.0.1")), 1)).status,
             200);
  }
};

KESTRIX_CORE_TEST(TestHomeNetwork)

}  // namespace tst_home_network

#include "tst_home_network.moc"

#include <QTest>
#include <optional>
#include <system_error>

#include "fakes/local_network/silent_hosts_network.h"
#include "platform/async/fake_clock.h"
#include "platform/local_network/icmp_echo_socket.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "platform/local_network/linux_icmp_sweeper.h"
#include "runner/test_registry.h"

namespace tst_silent_hosts {

using namespace kestrix::platform;
using namespace std::chrono_literals;

// The sweep's time-out, against hosts that never answer: a network of this test's own
// namespace (127.1.0.0/24, where only its own address 127.1.0.1 answers); and a network the
// namespace has no route to.
class TestSilentHosts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (const QString refusal = kestrix::fakes::enterNetworkWithSilentHosts(); !refusal.isEmpty()) {
      QSKIP(qPrintable(refusal));
    }
    try {
      IcmpEchoSocket socket;
    } catch (const IcmpUnavailableException& refusal) {
      QSKIP(refusal.what());
    }
  }

  void waitsOutTheTimeOutForSilentHosts() {
    FakeClock clock;
    LinuxIcmpSweeper sweeper(clock);
    std::optional<QList<IcmpHost>> hosts;
    [](LinuxIcmpSweeper& sweeper, std::optional<QList<IcmpHost>>& out) -> QCoro::Task<> {
      out = co_await sweeper.sweep(IcmpSweepRequest{Subnet24::of(QStringLiteral("127.1.0.1")), 1, 255, 1000ms});
    }(sweeper, hosts);
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    clock.advance(999ms);
    QCoreApplication::processEvents();
    QVERIFY2(!hosts, "the silent hosts are still awaited");
    clock.advance(1ms);
    QCoreApplication::processEvents();
    QVERIFY(hosts);
    QCOMPARE(*hosts, (QList<IcmpHost>{{1, QStringLiteral("127.1.0.1")}}));
  }

  // Not one echo request leaves for a network without a route: the sweep fails at once
  // rather than reading as a network where nobody answers.
  void aNetworkWithoutARouteCannotBeSwept() {
    FakeClock clock;
    LinuxIcmpSweeper sweeper(clock);
    std::optional<std::system_error> failure;
    [](LinuxIcmpSweeper& sweeper, std::optional<std::system_error>& out) -> QCoro::Task<> {
      try {
        co_await sweeper.sweep(IcmpSweepRequest{Subnet24::of(QStringLiteral("192.0.2.1")), 1, 255, 1000ms});
      } catch (const std::system_error& refusal) {
        out = refusal;
      }
    }(sweeper, failure);
    for (int turn = 0; turn < 10 && !failure; ++turn) QCoreApplication::processEvents();
    QVERIFY2(failure, "the sweep went on");
    QVERIFY2(failure->code() == std::errc::network_unreachable, failure->what());
    QVERIFY2(QByteArray(failure->what()).contains("192.0.2.0/24"), failure->what());
  }
};

KESTRIX_CORE_TEST(TestSilentHosts)

}  // namespace tst_silent_hosts

#include "tst_silent_hosts.moc"

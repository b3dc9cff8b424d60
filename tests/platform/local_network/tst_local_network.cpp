#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fakes/http/fake_http_server.h"
#include "fakes/http/listening_socket.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/local_network/icmp_echo_socket.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "platform/local_network/linux_icmp_sweeper.h"
#include "platform/local_network/local_network_permission_gate.h"
#include "platform/local_network/recording_http_status_prober.h"
#include "platform/local_network/recording_icmp_sweeper.h"
#include "platform/local_network/status_line_reader.h"
#include "platform/local_network/tcp_http_status_prober.h"
#include "platform/permissions/recording_permission_service.h"
#include "runner/test_registry.h"

namespace tst_local_network {

using namespace kestrix;
using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

const Subnet24 kLoopback = Subnet24::of(QStringLiteral("127.0.0.1"));

// Starts `task` and answers where its result lands once it has finished.
template <typename T>
std::shared_ptr<std::optional<T>> start(QCoro::Task<T> task) {
  auto result = std::make_shared<std::optional<T>>();
  [](QCoro::Task<T> inner, std::shared_ptr<std::optional<T>> out) -> QCoro::Task<> {
    *out = co_await std::move(inner);
  }(std::move(task), result);
  return result;
}

// A TCP socket bound to 127.0.0.`host`:`port` that does not listen: connections are refused.
struct RefusingSocket {
  RefusingSocket(int host, quint16 port) : descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(kLoopback.host(host).toIPv4Address());
    address.sin_port = htons(port);
    bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~RefusingSocket() { ::close(descriptor); }
  int descriptor;
  bool bound = false;
};

// A server on 127.0.0.`host` that answers each connection with `start` and then streams bytes
// that never end the line, from its own thread (as fast as the system takes them), until the
// peer goes away.
class EndlessLineServer {
 public:
  EndlessLineServer(int host, QByteArray start)
      : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), start_(std::move(start)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(kLoopback.host(host).toIPv4Address());
    socklen_t length = sizeof address;
    listening_ = ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                 ::listen(listener_, 4) == 0 &&
                 ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(address.sin_port);
    if (listening_) thread_ = std::thread([this] { serve(); });
  }
  ~EndlessLineServer() {
    ::shutdown(listener_, SHUT_RDWR);
    if (const int peer = peer_.load(); peer >= 0) ::shutdown(peer, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }
  bool listening() const { return listening_; }
  quint16 port() const { return port_; }

 private:
  void serve() {
    const QByteArray chunk(64 * 1024, 'x');
    for (;;) {
      const int peer = ::accept(listener_, nullptr, nullptr);
      if (peer < 0) return;
      peer_ = peer;
      bool open = ::send(peer, start_.constData(), start_.size(), MSG_NOSIGNAL) > 0;
      while (open) open = ::send(peer, chunk.constData(), chunk.size(), MSG_NOSIGNAL) > 0;
      peer_ = -1;
      ::close(peer);
    }
  }

  int listener_;
  QByteArray start_;
  bool listening_ = false;
  quint16 port_ = 0;
  std::atomic<int> peer_{-1};
  std::thread thread_;
};

// The reason no ICMP socket can be had here, or empty when one can.
QString icmpRefusal() {
  try {
    IcmpEchoSocket socket;
    return {};
  } catch (const IcmpUnavailableException& refusal) {
    return QString::fromUtf8(refusal.what());
  }
}

}  // namespace

class TestLocalNetwork : public QObject {
  Q_OBJECT

 private slots:
  void subnetOfAnAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("home") << "192.168.1.23" << "192.168.1";
    QTest::newRow("ten") << "10.0.0.5" << "10.0.0";
    QTest::newRow("loopback") << "127.0.0.1" << "127.0.0";
    QTest::newRow("no address") << "WiFi not connected or IP not available" << "";
    QTest::newRow("the text null") << "null" << "";
    QTest::newRow("short form") << "10.1" << "";
    QTest::newRow("out of range") << "256.1.1.1" << "";
    QTest::newRow("IPv6") << "::1" << "";
    QTest::newRow("empty") << "" << "";
  }

  void subnetOfAnAddress() {
    QFETCH(QString, address);
    QFETCH(QString, prefix);
    if (prefix.isEmpty()) {
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Subnet24::of(address));
      return;
    }
    const Subnet24 subnet = Subnet24::of(address);
    QCOMPARE(subnet.prefix(), prefix);
    QCOMPARE(subnet.host(255).toString(), prefix + ".255");
    QVERIFY(subnet.contains(QHostAddress(address)));
    QVERIFY(!subnet.contains(QHostAddress(QStringLiteral("172.16.0.1"))));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, subnet.host(256));
  }

  // Servers on 127.0.0.2 to 127.0.0.7, all on one port: the status of the status line is
  // read, whatever follows, and every failure has its category.
  void probesTheStatusLineOfEachHost() {
    fakes::ListeningSocket first(kLoopback.host(2));
    const quint16 port = first.port();
    fakes::FakeHttpServer ok(std::move(first));
    ok.setRoute("GET", "/", fakes::FakeHttpResponse{.status = 200, .body = "camera"});
    fakes::FakeHttpServer notFound(fakes::ListeningSocket(kLoopback.host(3), port));
    fakes::FakeHttpServer redirect(fakes::ListeningSocket(kLoopback.host(4), port));
    redirect.setRoute("GET", "/", fakes::FakeHttpResponse{.status = 302, .headers = {{"Location", "http://127.0.0.2/"}}});
    QTcpServer garbage;
    QVERIFY(garbage.listen(kLoopback.host(5), port));
    connect(&garbage, &QTcpServer::newConnection, this, [&garbage] {
      QTcpSocket* socket = garbage.nextPendingConnection();
      socket->write("SSH-2.0-OpenSSH\r\n");
    });
    RefusingSocket refusing(6, port);
    QVERIFY(refusing.bound);

    TcpHttpStatusProber prober(port);
    const auto outcome = [&](int host) { return runTask(prober.fetchStatus(kLoopback, host)).value.value(); };
    QCOMPARE(outcome(2), (ProbeOutcome{200, std::nullopt}));
    QCOMPARE(outcome(3), (ProbeOutcome{404, std::nullopt}));
    QCOMPARE(outcome(4), (ProbeOutcome{302, std::nullopt}));
    QCOMPARE(outcome(5), (ProbeOutcome{std::nullopt, ProbeFailure::badResponse}));
    QCOMPARE(outcome(6), (ProbeOutcome{std::nullopt, ProbeFailure::refused}));
    // The probe asks for "/" with nothing but the host and the end of the connection.
    QCOMPARE(ok.requests().size(), 1);
    QCOMPARE(ok.requests().first().path, QStringLiteral("/"));
    QCOMPARE(ok.requests().first().headers.value(u"Host").value_or(QString()), QStringLiteral("127.0.0.2"));
    QCOMPARE(redirect.requests().size(), 1);  // not followed

    QCOMPARE(runTask(prober.tryConnect(kLoopback, 2)).value.value(), ProbeOutcome{});
    QCOMPARE(runTask(prober.tryConnect(kLoopback, 6)).value.value(), (ProbeOutcome{std::nullopt, ProbeFailure::refused}));
  }

  // A host that accepts the connection and never answers is given up after the bounded
  // wait for its status line.
  void aSilentServerTimesOut() {
    fakes::ListeningSocket stalling(kLoopback.host(8));  // accepted by the system, never answered
    FakeClock clock;
    TcpHttpStatusProber prober(stalling.port(), TcpHttpStatusProber::Options{}, clock);
    const auto result = start(prober.fetchStatus(kLoopback, 8));
    for (int turn = 0; turn < 5 && !*result; ++turn) QCoreApplication::processEvents();
    clock.advance(1900ms);
    QCoreApplication::processEvents();
    QVERIFY2(!*result, "connected, and still waiting for the status line");
    clock.advance(200ms);
    QCoreApplication::processEvents();
    QVERIFY(*result);
    QCOMPARE(**result, (ProbeOutcome{std::nullopt, ProbeFailure::timedOut}));
  }

  // A host that streams a status line without end serves no page, even when the line starts
  // like a 200; the probe ends at its limit (not at the wait for the head, which the fake
  // clock holds), and neither the reader nor the socket under it holds more than the limit
  // however long the host keeps sending.
  void anEndlessStatusLineIsNoPage() {
    EndlessLineServer endless(9, "HTTP/1.1 200 OK");
    QVERIFY(endless.listening());
    FakeClock clock;
    TcpHttpStatusProber prober(endless.port(), TcpHttpStatusProber::Options{.maxHeadBytes = 512}, clock);
    QCOMPARE(runTask(prober.fetchStatus(kLoopback, 9)).value.value(),
             (ProbeOutcome{std::nullopt, ProbeFailure::badResponse}));

    QTcpSocket socket;
    socket.connectToHost(kLoopback.host(9), endless.port());
    StatusLineReader reader(socket, 512);
    bool ended = false;
    connect(&socket, &QIODevice::readyRead, this, [&] { ended = ended || reader.consume(); });
    QTRY_VERIFY(ended);
    QTest::qWait(200);  // the host keeps streaming meanwhile
    QCOMPARE(reader.heldBytes(), qsizetype(512));
    QVERIFY2(socket.bytesAvailable() <= 512, qPrintable(QString::number(socket.bytesAvailable())));
    QCOMPARE(reader.status(), std::nullopt);
  }

  // Every 127/8 address answers echo requests, so the whole loopback /24 replies.
  void sweepsTheLoopbackNetwork() {
    if (const QString refusal = icmpRefusal(); !refusal.isEmpty()) QSKIP(qPrintable(refusal));
    LinuxIcmpSweeper sweeper;
    const auto all = runTask(sweeper.sweep(IcmpSweepRequest{kLoopback, 1, 255, 1000ms}));
    QVERIFY(all.finished);
    QCOMPARE(all.value->size(), 255);
    QCOMPARE(all.value->first(), (IcmpHost{1, QStringLiteral("127.0.0.1")}));
    QCOMPARE(all.value->last(), (IcmpHost{255, QStringLiteral("127.0.0.255")}));

    const auto part = runTask(sweeper.sweep(IcmpSweepRequest{Subnet24::of(QStringLiteral("127.0.7.9")), 10, 12, 1000ms}));
    QCOMPARE(*part.value, (QList<IcmpHost>{{10, "127.0.7.10"}, {11, "127.0.7.11"}, {12, "127.0.7.12"}}));

    const auto wrongRange = runTask(sweeper.sweep(IcmpSweepRequest{kLoopback, 9, 3, 1000ms}));
    QVERIFY(wrongRange.errorAs<std::invalid_argument>());
  }

  // Without the local-network permission nothing reaches the network.
  void theGateKeepsAnUnpermittedAppOffTheNetwork() {
    RecordingPermissionService permissions;
    RecordingIcmpSweeper sweeper;
    sweeper.setAnsweringHosts({1, 2});
    RecordingHttpStatusProber prober;
    prober.setOutcome(2, ProbeOutcome{200, std::nullopt});
    LocalNetworkPermissionGate gate(permissions, sweeper, prober);
    const IcmpSweepRequest request{kLoopback, 1, 255, 1000ms};

    // The first use prompts (the profile's answer is "denied" unless set).
    QVERIFY(runTask(gate.sweep(request)).value->isEmpty());
    QCOMPARE(permissions.promptsShown(Permission::localNetwork), 1);
    QCOMPARE(runTask(gate.fetchStatus(kLoopback, 2)).value.value(), (ProbeOutcome{std::nullopt, ProbeFailure::accessDenied}));
    QCOMPARE(runTask(gate.tryConnect(kLoopback, 1)).value.value(), (ProbeOutcome{std::nullopt, ProbeFailure::accessDenied}));
    QVERIFY(sweeper.requests().isEmpty());
    QVERIFY(prober.calls().isEmpty());

    permissions.setStatus(Permission::localNetwork, PermissionStatus::granted);
    QCOMPARE(runTask(gate.sweep(request)).value->size(), 2);
    QCOMPARE(runTask(gate.fetchStatus(kLoopback, 2)).value.value(), (ProbeOutcome{200, std::nullopt}));
    QCOMPARE(permissions.promptsShown(Permission::localNetwork), 1);
  }
};

KESTRIX_CORE_TEST(TestLocalNetwork)

}  // namespace tst_local_network

#include "tst_local_network.moc"

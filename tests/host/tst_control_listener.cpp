#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <vector>

#include "host/control_listener.h"
#include "runner/test_registry.h"

namespace tst_control_listener {

using kestrix::host::ControlListener;

namespace {

int listeningSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
    return -1;
  }
  return fd;
}

int connectedClient(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

bool answered(int client) {
  pollfd ready{client, POLLIN, 0};
  return ::poll(&ready, 1, 0) == 1;
}

// A listener on a socket in a temporary folder of its own, counting the connections it takes.
struct Listening {
  QTemporaryDir dir;
  QString path = dir.filePath("control.sock");
  int socket = listeningSocket(path);
  int accepted = 0;
  std::unique_ptr<ControlListener> listener;

  Listening() {
    if (socket < 0) return;
    listener = std::make_unique<ControlListener>(socket);
    QObject::connect(listener.get(), &ControlListener::accepted, listener.get(), [this] { ++accepted; });
  }
  ~Listening() {
    listener.reset();
    if (socket >= 0) ::close(socket);
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;
};

}  // namespace

class TestControlListener : public QObject {
  Q_OBJECT

 private slots:
  // Connections are taken only as far as the descriptor limit leaves room beyond the
  // descriptors kept for the host's own work, and at most 32, but always one: each one past
  // that is answered with the error line and closed, while the process has descriptors left.
  void keepsTheHostsDescriptorsForItsOwnWork_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("refusal");
    const auto room = [](int limit) {
      return QStringLiteral("The host's file descriptor limit of %1 leaves no room for another control connection "
                            "beside the host's own work")
          .arg(limit);
    };
    constexpr int reserved = ControlListener::kReservedDescriptors;
    QTest::newRow("64: one, the connection that drives the host") << 64 << 1 << room(64);
    QTest::newRow("the reserved descriptors alone: one") << reserved << 1 << room(reserved);
    QTest::newRow("three beyond the reserved descriptors") << reserved + 3 << 3 << room(reserved + 3);
    QTest::newRow("far beyond them: the bound") << 4096 << ControlListener::kMaxConnections
                                                << QStringLiteral("The host takes at most 32 control connections at a time");
  }
  void keepsTheHostsDescriptorsForItsOwnWork() {
    QFETCH(int, limit);
    QFETCH(int, taken);
    QFETCH(QString, refusal);
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max < rlim_t(limit)) QSKIP("The hard descriptor limit is lower than this row's");
    Listening listening;
    QVERIFY(listening.listener);
    const rlimit lowered{rlim_t(limit), original.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> clients;
    for (int i = 0; i < taken + 5; ++i) clients.push_back(connectedClient(listening.path));
    const std::vector<int> refused(clients.begin() + taken, clients.end());
    const bool connected = std::ranges::all_of(clients, [](int fd) { return fd >= 0; });
    const bool answeredInTime = connected && QTest::qWaitFor([&] { return std::ranges::all_of(refused, answered); });
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &original), 0);

    QVERIFY(answeredInTime);
    QCOMPARE(listening.accepted, taken);
    QVERIFY(std::ranges::none_of(clients.begin(), clients.begin() + taken, answered));
    for (int client : refused) {
      char line[300] = {};
      QVERIFY(::recv(client, line, sizeof line - 1, 0) > 0);
      QVERIFY2(QByteArray(line).contains(refusal.toUtf8()), line);
    }
    for (int client : clients) ::close(client);
  }

  // With no file descriptor left, every connection waiting is answered with the error line
  // and closed at once, each in the place of the one descriptor kept spare: whether the limit
  // leaves room for more connections beyond the reserved descriptors or not.
  void withNoDescriptorLeftEveryWaitingConnectionIsRefused_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("refusal");
    constexpr int reserved = ControlListener::kReservedDescriptors;
    QTest::newRow("room for connections") << reserved + 8
                                          << QByteArray("The host has no file descriptor left for another control connection");
    QTest::newRow("no room for another") << reserved + 1
                                         << "The host's file descriptor limit of " + QByteArray::number(reserved + 1) +
                                                " leaves no room for another control connection";
  }
  void withNoDescriptorLeftEveryWaitingConnectionIsRefused() {
    QFETCH(int, limit);
    QFETCH(QByteArray, refusal);
    Listening listening;
    QVERIFY(listening.listener);
    // One connection is taken while descriptors are left, and stays: the listener's code has
    // run once before the limit, as the sanitizers' checks of it need descriptors themselves.
    const int first = connectedClient(listening.path);
    QVERIFY(first >= 0);
    QTRY_COMPARE(listening.accepted, 1);
    std::vector<int> clients;
    for (int i = 0; i < 5; ++i) clients.push_back(connectedClient(listening.path));
    QVERIFY(std::ranges::all_of(clients, [](int fd) { return fd >= 0; }));

    // The process may open no descriptor beyond those it holds now: every free one below the
    // limit is taken.
    std::vector<int> fillers;
    for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0; fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
      if (fd >= limit) {
        ::close(fd);
        break;
      }
      fillers.push_back(fd);
    }
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
    const rlimit lowered{rlim_t(limit), original.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    QTRY_VERIFY(answered(clients.front()));
    const bool allAtOnce = std::ranges::all_of(clients, answered);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &original), 0);
    for (int filler : fillers) ::close(filler);

    QVERIFY(allAtOnce);
    QCOMPARE(listening.accepted, 1);
    for (int client : clients) {
      char line[200] = {};
      QVERIFY(::recv(client, line, sizeof line - 1, 0) > 0);
      QVERIFY2(QByteArray(line).contains(refusal), line);
      ::close(client);
    }
    ::close(first);
  }
};

KESTRIX_CORE_TEST(TestControlListener)

}  // namespace tst_control_listener

#include "tst_control_listener.moc"

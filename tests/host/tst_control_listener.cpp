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

}  // namespace

class TestControlListener : public QObject {
  Q_OBJECT

 private slots:
  // With no file descriptor left, every connection waiting is answered with the error line
  // and closed at once, each with the one descriptor kept spare.
  void withNoDescriptorLeftEveryWaitingConnectionIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("control.sock");
    const int listening = listeningSocket(path);
    QVERIFY(listening >= 0);
    ControlListener listener(listening);
    int accepted = 0;
    connect(&listener, &ControlListener::accepted, this, [&accepted] { ++accepted; });
    // One connection is taken while descriptors are left, and stays: the listener's code has
    // run once before the limit, as the sanitizers' checks of it need descriptors themselves.
    const int first = connectedClient(path);
    QVERIFY(first >= 0);
    QTRY_COMPARE(accepted, 1);
    std::vector<int> clients;
    for (int i = 0; i < 5; ++i) clients.push_back(connectedClient(path));
    QVERIFY(std::ranges::all_of(clients, [](int fd) { return fd >= 0; }));

    // The process may open no descriptor beyond those it holds now: the free ones below the
    // last client are taken, and the limit ends above it.
    const int highest = clients.back();
    std::vector<int> fillers;
    for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0; fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
      if (fd > highest) {
        ::close(fd);
        break;
      }
      fillers.push_back(fd);
    }
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
    const rlimit lowered{rlim_t(highest + 1), original.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    QTRY_VERIFY(answered(clients.front()));
    const bool allAtOnce = std::ranges::all_of(clients, answered);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &original), 0);
    for (int filler : fillers) ::close(filler);

    QVERIFY(allAtOnce);
    QCOMPARE(accepted, 1);
    for (int client : clients) {
      char line[200] = {};
      QVERIFY(::recv(client, line, sizeof line - 1, 0) > 0);
      QVERIFY2(QByteArray(line).contains("The host has no file descriptor left for another control connection"), line);
      ::close(client);
    }
    ::close(first);
    ::close(listening);
  }
};

KESTRIX_CORE_TEST(TestControlListener)

}  // namespace tst_control_listener

#include "tst_control_listener.moc"

#include "control_listener.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace kestrix::host {
namespace {

// How long the listener waits before it tries again when it cannot take a connection at all.
constexpr std::chrono::milliseconds kRetryAfter{200};

int openSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

int acceptOn(int listening) { return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK); }

// The process's file descriptor limit now; 0 when it cannot be read.
rlim_t descriptorLimit() {
  rlimit limit{};
  return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 0;
}

// How many control connections may be open at once under the descriptor limit `limit`.
int connectionsAllowed(rlim_t limit) {
  const rlim_t beyondTheReserve = limit > rlim_t(ControlListener::kReservedDescriptors)
                                      ? limit - rlim_t(ControlListener::kReservedDescriptors)
                                      : 1;
  return int(std::min(beyondTheReserve, rlim_t(ControlListener::kMaxConnections)));
}

// Answers one error line, if the connection takes it at once, and closes the connection.
void refuse(int fd, const QString& why) {
  const QByteArray line =
      QJsonDocument(QJsonObject{{"ok", false}, {"error", why}}).toJson(QJsonDocument::Compact) + '\n';
  [[maybe_unused]] const ssize_t sent = ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
  ::close(fd);
}

}  // namespace

ControlListener::ControlListener(int socketDescriptor, QObject* parent)
    : QObject(parent),
      listening_(socketDescriptor),
      spare_(openSpare()),
      notifier_(new QSocketNotifier(socketDescriptor, QSocketNotifier::Read, this)) {
  connect(notifier_, &QSocketNotifier::activated, this, &ControlListener::acceptPending);
}

ControlListener::~ControlListener() {
  // The connections go with the listener, without counting themselves out.
  for (QLocalSocket* socket : findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) socket->disconnect(this);
  if (spare_ >= 0) ::close(spare_);
}

void ControlListener::acceptPending() {
  for (;;) {
    QString refusal = whyFull();
    if (refusal.isEmpty()) {
      const int fd = acceptOn(listening_);
      if (fd >= 0) {
        take(fd);
        continue;
      }
      const int error = errno;
      if (error != EMFILE && error != ENFILE) {
        if (goesOnAfter(error)) continue;
        return;
      }
      refusal = QStringLiteral("The host has no file descriptor left for another control connection");
    }
    // Every waiting connection is refused in this one pass, each in the spare's place.
    const int error = refuseNext(refusal);
    if (error != 0 && !goesOnAfter(error)) return;
  }
}

QString ControlListener::whyFull() const {
  const rlim_t limit = descriptorLimit();
  const int allowed = connectionsAllowed(limit);
  if (open_ < allowed) return {};
  if (allowed == kMaxConnections) {
    return QStringLiteral("The host takes at most %1 control connections at a time").arg(kMaxConnections);
  }
  return QStringLiteral("The host's file descriptor limit of %1 leaves no room for another control connection "
                        "beside the host's own work")
      .arg(limit);
}

void ControlListener::take(int fd) {
  auto* socket = new QLocalSocket(this);
  if (!socket->setSocketDescriptor(fd)) {
    ::close(fd);
    delete socket;
    return;
  }
  ++open_;
  connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
    --open_;
    socket->deleteLater();
  });
  emit accepted(socket);
}

int ControlListener::refuseNext(const QString& why) {
  if (spare_ >= 0) ::close(std::exchange(spare_, -1));
  const int fd = acceptOn(listening_);
  const int error = fd < 0 ? errno : 0;
  if (fd >= 0) refuse(fd, why);
  spare_ = openSpare();
  return error;
}

bool ControlListener::goesOnAfter(int error) {
  if (error == EINTR || error == ECONNABORTED || error == EPROTO) return true;
  if (error != EAGAIN && error != EWOULDBLOCK) pause();
  return false;
}

void ControlListener::pause() {
  notifier_->setEnabled(false);
  QTimer::singleShot(kRetryAfter, this, [this] {
    if (spare_ < 0) spare_ = openSpare();
    notifier_->setEnabled(true);
  });
}

}  // namespace kestrix::host

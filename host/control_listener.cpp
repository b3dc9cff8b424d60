#include "control_listener.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrix::host {
namespace {

// How long the listener waits before it tries again when it cannot take a connection at all.
constexpr std::chrono::milliseconds kRetryAfter{200};

int openSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

int acceptOn(int listening) { return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK); }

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
    int fd = acceptOn(listening_);
    int error = errno;
    if (fd < 0 && (error == EMFILE || error == ENFILE) && spare_ >= 0) {
      // No descriptor left: the spare one takes the connection, which is refused (and closed)
      // before the spare is taken again, so the next one finds it kept.
      ::close(spare_);
      fd = acceptOn(listening_);
      error = errno;
      if (fd >= 0) refuse(fd, QStringLiteral("The host has no file descriptor left for another control connection"));
      spare_ = openSpare();
      if (fd >= 0) continue;
    } else if (fd >= 0) {
      take(fd);
      continue;
    }
    if (error == EINTR || error == ECONNABORTED || error == EPROTO) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) return;
    pause();
    return;
  }
}

void ControlListener::take(int fd) {
  if (open_ >= kMaxConnections) {
    refuse(fd, QStringLiteral("The host takes at most %1 control connections at a time").arg(kMaxConnections));
    return;
  }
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

void ControlListener::pause() {
  notifier_->setEnabled(false);
  QTimer::singleShot(kRetryAfter, this, [this] {
    if (spare_ < 0) spare_ = openSpare();
    notifier_->setEnabled(true);
  });
}

}  // namespace kestrix::host

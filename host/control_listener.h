#pragma once

#include <QObject>
#include <QString>

class QLocalSocket;
class QSocketNotifier;

namespace kestrix::host {

// Takes the connections of the control socket's listening descriptor and hands each over as
// a QLocalSocket, whatever clients do: it never closes the descriptor nor removes its file
// (ControlSocket does, when the host ends). Past kMaxConnections open at once, a new
// connection is answered with one error line and closed; so is one that arrives when the
// process has no file descriptor left (one is kept spare to take and refuse it). When not even
// that can be done, the connections wait in the socket's queue and are taken a moment later.
class ControlListener : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxConnections = 32;

  // Listens on `socketDescriptor`, a bound and listening local socket that stays its owner's.
  explicit ControlListener(int socketDescriptor, QObject* parent = nullptr);
  ~ControlListener() override;
  ControlListener(const ControlListener&) = delete;
  ControlListener& operator=(const ControlListener&) = delete;

 signals:
  // A new connection, a child of the listener that deletes itself once disconnected.
  void accepted(QLocalSocket* socket);

 private:
  void acceptPending();
  // Takes a new connection on `fd` or refuses it past the bound.
  void take(int fd);
  // Stops taking connections for a moment (they wait in the queue).
  void pause();

  int listening_;
  int spare_ = -1;
  int open_ = 0;
  QSocketNotifier* notifier_;
};

}  // namespace kestrix::host

#pragma once

#include <QObject>
#include <QString>

class QLocalSocket;
class QSocketNotifier;

namespace kestrix::host {

// Takes the connections of the control socket's listening descriptor and hands each over as
// a QLocalSocket, whatever clients do: it never closes the descriptor nor removes its file
// (ControlSocket does, when the host ends). Connections never take the descriptors the host
// needs for its own work: at most kMaxConnections are open at once, and no more than the
// process's file descriptor limit (read at each connection, as it may change while the host
// runs) leaves beyond kReservedDescriptors, but always one. A connection past either bound is
// answered with one error line and closed; so is one that arrives when the process has no
// file descriptor left. Each refused connection is taken in the place of a descriptor kept
// spare, so refusing never needs one more. When not even that can be done, the connections
// wait in the socket's queue and are taken a moment later.
class ControlListener : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxConnections = 32;
  // The descriptors the host's own work needs at most, which connections are kept out of.
  // The lowest limits the host was seen to live at with one control connection: 55 from its
  // start to the dashboard and the camera detector's results, 62 with a tutorial video playing
  // (GStreamer's threads and pipes), 104 with a camera's page in the web engine (which keeps
  // about 40) and a video playing. The web engine and GLib (a new thread's wakeup pipe) abort
  // the process when they cannot open one. The rest is for what comes and goes: HTTP
  // connections to the local servers, files written through a temporary, analytics files.
  // At a limit that leaves no connection beyond these, one is still taken, the one that
  // drives the host: the web engine cannot load there anyway, and all else the host does
  // lives at 62.
  static constexpr int kReservedDescriptors = 120;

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
  // Why another connection cannot be taken now; empty when it can.
  QString whyFull() const;
  // Hands over a connection taken on `fd`.
  void take(int fd);
  // Takes the next waiting connection in the spare descriptor's place, answers it `why`,
  // closes it and opens the spare again: 0, or accept's error when none was taken.
  int refuseNext(const QString& why);
  // Whether accepting goes on after `error`: it stops when no connection waits, and pauses
  // after any other failure but an interrupted or aborted one.
  bool goesOnAfter(int error);
  // Stops taking connections for a moment (they wait in the queue).
  void pause();

  int listening_;
  int spare_ = -1;
  int open_ = 0;
  QSocketNotifier* notifier_;
};

}  // namespace kestrix::host

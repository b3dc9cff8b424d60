#pragma once

#include <QString>

namespace kestrix::host {

// The control interface's listening socket, claimed at start before the host touches
// anything else, so a host started later finds it answering and stops. Nothing may be at
// the path but a stale socket (one that nobody answers on), which is removed; the new socket
// is the owner's alone (0700) from the moment it appears.
class ControlSocket {
 public:
  // Refuses, as the constructor would, a path where the socket cannot go, touching nothing
  // (a stale socket stays until the socket is made): checked before the data directory is
  // made or taken, so a start refused for its control socket leaves the directory as it was.
  // A socket whose folder does not exist is refused, unless that folder is `dataDirectory`
  // (made, or refused with its own reason, when it is taken).
  static void check(const QString& path, const QString& dataDirectory);
  // Throws std::runtime_error with a one-line reason naming the path: another process
  // answers on the socket there, something other than a socket is there (a link is not
  // followed), or the socket cannot be probed or made.
  explicit ControlSocket(const QString& path);
  // A socket nobody took over is closed and its file removed.
  ~ControlSocket();
  ControlSocket(const ControlSocket&) = delete;
  ControlSocket& operator=(const ControlSocket&) = delete;

  // Hands the listening descriptor to its new owner (the local server, which removes the
  // file when it closes); -1 after the first call.
  int takeDescriptor();

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace kestrix::host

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
  // Throws std::runtime_error with a one-line reason naming the path (or saying that it is
  // empty): another process answers on the socket there, something other than a socket is
  // there (a link is not followed), or the socket cannot be probed or made.
  explicit ControlSocket(const QString& path);
  // Closes the socket and removes its file: the one place that does, as the host ends.
  ~ControlSocket();
  ControlSocket(const ControlSocket&) = delete;
  ControlSocket& operator=(const ControlSocket&) = delete;

  // The listening descriptor, which stays this object's: the control server takes the
  // connections from it for as long as the host runs.
  int descriptor() const { return fd_; }

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace kestrix::host

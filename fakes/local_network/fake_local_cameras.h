#pragma once

#include <QHostAddress>
#include <QList>
#include <memory>
#include <vector>

#include "fakes/http/fake_http_server.h"
#include "fakes/http/listening_socket.h"

namespace kestrix::fakes {

// Devices of the simulated local network that offer a web page, as cameras do: plain HTTP
// servers on loopback addresses (127.0.0.x) or on those of the simulated home network
// (HomeNetwork::cameras()), all on one port, answering "GET /" with 200.
class FakeLocalCameras {
 public:
  // Their sockets, opened before the servers (possibly on another thread) take them over.
  struct Sockets {
    std::vector<ListeningSocket> sockets;
    quint16 port = 0;

    // Opens one socket on each of `addresses`, all on one free port.
    // Throws std::runtime_error when no port is free on all of them.
    static Sockets open(const QList<QHostAddress>& addresses);
  };

  explicit FakeLocalCameras(Sockets sockets);

  quint16 port() const { return port_; }

 private:
  std::vector<std::unique_ptr<FakeHttpServer>> servers_;
  quint16 port_;
};

}  // namespace kestrix::fakes

#include "fakes/local_network/fake_local_cameras.h"

#include <stdexcept>

namespace kestrix::fakes {

FakeLocalCameras::Sockets FakeLocalCameras::Sockets::open(const QList<QHostAddress>& addresses) {
  // The first address picks a free port; another program may hold it on a later address,
  // so a few ports are tried.
  for (int attempt = 0; attempt < 20; ++attempt) {
    Sockets opened;
    try {
      for (const QHostAddress& address : addresses) {
        opened.sockets.emplace_back(address, opened.port);
        opened.port = opened.sockets.back().port();
      }
      return opened;
    } catch (const std::runtime_error&) {
    }
  }
  throw std::runtime_error("No port is free on every local camera's address");
}

FakeLocalCameras::FakeLocalCameras(Sockets sockets) : port_(sockets.port) {
  for (ListeningSocket& socket : sockets.sockets) {
    auto server = std::make_unique<FakeHttpServer>(std::move(socket));
    server->setRoute("GET", QStringLiteral("/"), FakeHttpResponse{.status = 200, .body = "<html>camera</html>"});
    servers_.push_back(std::move(server));
  }
}

}  // namespace kestrix::fakes

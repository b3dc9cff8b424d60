#pragma once

#include <QHostAddress>
#include <QtGlobal>

namespace kestrix::fakes {

// A TCP socket listening on a loopback address (127.0.0.1 unless given; or an address of the
// simulated Wi-Fi link, kSimulatedWifiLink) and a port (a free one unless given), opened
// straight from the system
// rather than through Qt's network stack (whose first server loads the TLS backend), so its
// port is known at once; a FakeHttpServer made later, on any thread, serves on it.
// Closed on destruction unless taken.
class ListeningSocket {
 public:
  // On 127.0.0.1 and a free port; throws std::runtime_error when no port can be had.
  ListeningSocket();
  // Throws std::runtime_error when the port cannot be had, std::invalid_argument for an
  // address outside 127.0.0.0/8 that the simulated Wi-Fi link does not hold.
  explicit ListeningSocket(const QHostAddress& address, quint16 port = 0);
  ~ListeningSocket();
  ListeningSocket(ListeningSocket&& other) noexcept;
  ListeningSocket& operator=(ListeningSocket&& other) noexcept;
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  quint16 port() const { return port_; }
  // Hands the descriptor over; the socket is no longer closed here. -1 once taken.
  qintptr take();

 private:
  int descriptor_ = -1;
  quint16 port_ = 0;
};

}  // namespace kestrix::fakes

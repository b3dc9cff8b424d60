/*
 * Opens IPv4 TCP listening sockets with plain system calls, after checking that the address stays
 * on loopback or on the simulated Wi-Fi link, and reads back the port the system bound. A
 * ListeningSocket owns its descriptor until take() hands it on. Moves pass the descriptor over and
 * leave -1 behind, which the destructor and move assignment skip.
 */
#include "fakes/http/listening_socket.h"

#include <QNetworkInterface>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "fakes/http/simulated_wifi_link.h"

namespace kestrix::fakes {
namespace {

// Loopback, or the simulated Wi-Fi link of a network namespace of the fakes' own: neither
// reaches a real network.
bool staysOnThisMachine(const QHostAddress& address) {
  // Any 127.x.y.z address passes, not only 127.0.0.1.
  if (address.isInSubnet(QHostAddress(QHostAddress::LocalHost), 8)) return true;
  const QNetworkInterface link = QNetworkInterface::interfaceFromName(QLatin1String(kSimulatedWifiLink));
  // Where that link does not exist, only loopback addresses pass.
  if (!link.isValid()) return false;
  for (const QNetworkAddressEntry& entry : link.addressEntries()) {
    if (entry.ip() == address) return true;
  }
  return false;
}

[[noreturn]] void fail(const QHostAddress& on, const char* what, int descriptor) {
  // errno is read before close() can change it.
  const std::string reason = std::strerror(errno);
  if (descriptor >= 0) ::close(descriptor);
  throw std::runtime_error("Cannot listen on " + on.toString().toStdString() + ": " + what + ": " + reason);
}

}  // namespace

ListeningSocket::ListeningSocket() : ListeningSocket(QHostAddress(QHostAddress::LocalHost)) {}

ListeningSocket::ListeningSocket(const QHostAddress& on, quint16 port) {
  if (!staysOnThisMachine(on)) {
    throw std::invalid_argument("Local servers listen on loopback addresses and the simulated Wi-Fi link only");
  }
  // SOCK_CLOEXEC keeps the descriptor out of any program this process starts.
  const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (descriptor < 0) fail(on, "socket", descriptor);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // toIPv4Address() answers in host order, so it is turned to network order; port 0 asks the
  // system for a free one.
  address.sin_addr.s_addr = htonl(on.toIPv4Address());
  address.sin_port = htons(port);
  if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) fail(on, "bind", descriptor);
  if (::listen(descriptor, SOMAXCONN) != 0) fail(on, "listen", descriptor);
  socklen_t length = sizeof address;
  // With port 0, the port actually bound is known only through getsockname().
  if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) fail(on, "getsockname", descriptor);
  // Set only after every call succeeded. A throw earlier leaves descriptor_ at -1, and fail() has
  // already closed the descriptor.
  descriptor_ = descriptor;
  port_ = ntohs(address.sin_port);
}

ListeningSocket::~ListeningSocket() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

ListeningSocket::ListeningSocket(ListeningSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), port_(other.port_) {}

ListeningSocket& ListeningSocket::operator=(ListeningSocket&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    port_ = other.port_;
  }
  return *this;
}

// The caller owns what it gets; a second call answers -1.
qintptr ListeningSocket::take() { return std::exchange(descriptor_, -1); }

}  // namespace kestrix::fakes

#pragma once

#include <QHostAddress>
#include <optional>

namespace kestrix::platform {

// One non-blocking ICMP socket for echo requests: a datagram ICMP socket where the system
// allows one to the App's group, a raw one otherwise (e.g. as root with datagram ICMP
// switched off). Closed on destruction.
class IcmpEchoSocket {
 public:
  enum class Kind { datagram, raw };

  // An echo reply read from the socket.
  struct Reply {
    QHostAddress from;
    quint16 sequence = 0;
  };

  // Opens the socket; throws IcmpUnavailableException when neither kind can be opened.
  IcmpEchoSocket();
  ~IcmpEchoSocket();
  IcmpEchoSocket(const IcmpEchoSocket&) = delete;
  IcmpEchoSocket& operator=(const IcmpEchoSocket&) = delete;

  Kind kind() const { return kind_; }
  int descriptor() const { return descriptor_; }

  // Sends one echo request with `sequence`; false when the system refused to send it (no
  // route, a full buffer): that host then counts as silent.
  bool sendEcho(const QHostAddress& to, quint16 sequence);
  // The next echo reply of this socket's requests waiting to be read; nullopt when none is
  // waiting. Anything else the socket sees (other ICMP traffic on a raw socket, our own
  // requests on the loopback) is read and skipped.
  std::optional<Reply> readReply();

 private:
  int descriptor_ = -1;
  Kind kind_ = Kind::datagram;
  quint16 identifier_ = 0;
};

}  // namespace kestrix::platform

#include "platform/local_network/icmp_echo_socket.h"

#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/local_network/icmp_unavailable_exception.h"

namespace kestrix::platform {
namespace {

constexpr quint8 kEchoReply = 0;
constexpr quint8 kEchoRequest = 8;
constexpr int kHeaderSize = 8;
constexpr int kPayloadSize = 16;
// Replies of a whole /24 arrive within a few milliseconds; the default buffer may not hold
// them all when the socket is read a little late.
constexpr int kReceiveBuffer = 1 << 20;

quint16 checksum(const unsigned char* data, size_t size) {
  quint32 sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2) sum += quint32(data[i]) << 8 | data[i + 1];
  if (size % 2) sum += quint32(data[size - 1]) << 8;
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return quint16(~sum);
}

quint16 readU16(const unsigned char* data) { return quint16(data[0] << 8 | data[1]); }

int openSocket(int type) { return ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP); }

}  // namespace

IcmpEchoSocket::IcmpEchoSocket() : identifier_(quint16(QRandomGenerator::global()->bounded(1, 0xFFFF))) {
  descriptor_ = openSocket(SOCK_DGRAM);
  if (descriptor_ < 0) {
    const std::string datagramRefusal = std::strerror(errno);
    descriptor_ = openSocket(SOCK_RAW);
    if (descriptor_ < 0) {
      throw IcmpUnavailableException("No ICMP socket can be opened (datagram: " + datagramRefusal +
                                     "; raw: " + std::strerror(errno) + ")");
    }
    kind_ = Kind::raw;
  }
  ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
}

IcmpEchoSocket::~IcmpEchoSocket() { ::close(descriptor_); }

bool IcmpEchoSocket::sendEcho(const QHostAddress& to, quint16 sequence) {
  std::array<unsigned char, kHeaderSize + kPayloadSize> packet{};
  packet[0] = kEchoRequest;
  // A datagram socket puts its own identifier in place of this one.
  packet[4] = identifier_ >> 8;
  packet[5] = identifier_ & 0xFF;
  packet[6] = sequence >> 8;
  packet[7] = sequence & 0xFF;
  const quint16 sum = checksum(packet.data(), packet.size());
  packet[2] = sum >> 8;
  packet[3] = sum & 0xFF;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(to.toIPv4Address());
  const ssize_t sent = ::sendto(descriptor_, packet.data(), packet.size(), 0,
                                reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return sent == ssize_t(packet.size());
}

std::optional<IcmpEchoSocket::Reply> IcmpEchoSocket::readReply() {
  std::array<unsigned char, 1500> buffer{};
  for (;;) {
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t size = ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                    &fromSize);
    if (size < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;  // nothing waiting (or an error report the sweep has no use for)
    }
    size_t offset = 0;
    if (kind_ == Kind::raw) {
      if (size < 20) continue;
      offset = size_t(buffer[0] & 0x0F) * 4;
    }
    if (size_t(size) < offset + kHeaderSize) continue;
    const unsigned char* icmp = buffer.data() + offset;
    if (icmp[0] != kEchoReply) continue;
    // A raw socket sees every echo reply of the machine; a datagram socket only its own.
    if (kind_ == Kind::raw && readU16(icmp + 4) != identifier_) continue;
    return Reply{QHostAddress(ntohl(from.sin_addr.s_addr)), readU16(icmp + 6)};
  }
}

}  // namespace kestrix::platform

#pragma once

#include <QHostAddress>
#include <chrono>

#include "platform/async/clock.h"
#include "platform/local_network/http_status_prober.h"

namespace kestrix::platform {

// The probes over a fresh QTcpSocket each, without a proxy: the connection must open within
// `connectTimeout`, then "GET / HTTP/1.1" goes out with only the Host header and
// "Connection: close", and only the status line is read, within `headTimeout` and at most
// `maxHeadBytes` (held and buffered: a line that has not ended there is no answer, whatever it
// starts with); redirects are not followed (a 3xx is its own status).
class TcpHttpStatusProber final : public HttpStatusProber {
 public:
  struct Options {
    std::chrono::milliseconds connectTimeout{50};
    std::chrono::milliseconds headTimeout{2000};
    qsizetype maxHeadBytes = 1024;
  };

  TcpHttpStatusProber(quint16 port, Options options, Clock& clock = Clock::system())
      : port_(port), options_(options), clock_(clock) {}
  explicit TcpHttpStatusProber(quint16 port) : TcpHttpStatusProber(port, Options{}) {}

  QCoro::Task<ProbeOutcome> fetchStatus(Subnet24 subnet, int number) override;
  QCoro::Task<ProbeOutcome> tryConnect(Subnet24 subnet, int number) override;
  quint16 port() const override { return port_; }

 private:
  QCoro::Task<ProbeOutcome> exchange(QHostAddress address, bool readStatus);

  quint16 port_;
  Options options_;
  Clock& clock_;
};

}  // namespace kestrix::platform

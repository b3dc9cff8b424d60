#pragma once

#include "platform/async/clock.h"
#include "platform/local_network/icmp_sweeper.h"

namespace kestrix::platform {

// The sweep over one ICMP socket (IcmpEchoSocket) on the event loop, without threads: every
// echo request is sent at once, replies are read as they arrive, and the sweep ends when
// every host has replied or the time-out has passed, whichever comes first. A reply counts
// only when it comes from the address its sequence number was sent to.
class LinuxIcmpSweeper final : public IcmpSweeper {
 public:
  explicit LinuxIcmpSweeper(Clock& clock = Clock::system()) : clock_(clock) {}

  QCoro::Task<QList<IcmpHost>> sweep(IcmpSweepRequest request) override;

 private:
  Clock& clock_;
};

}  // namespace kestrix::platform

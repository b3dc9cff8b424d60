#pragma once

#include <QList>
#include <exception>

#include "platform/local_network/icmp_sweeper.h"

namespace kestrix::platform {

// A sweeper for tests: records every request and answers the hosts set on it whose
// numbers lie in the request's range, or fails with the failure set.
class RecordingIcmpSweeper final : public IcmpSweeper {
 public:
  void setAnsweringHosts(QList<int> numbers) { answering_ = std::move(numbers); }
  void setFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
  const QList<IcmpSweepRequest>& requests() const { return requests_; }

  QCoro::Task<QList<IcmpHost>> sweep(IcmpSweepRequest request) override {
    requests_.append(request);
    if (failure_) std::rethrow_exception(failure_);
    QList<IcmpHost> hosts;
    for (int number : answering_) {
      if (number >= request.firstHost && number <= request.lastHost) {
        hosts.append(IcmpHost{number, request.subnet.host(number).toString()});
      }
    }
    co_return hosts;
  }

 private:
  QList<int> answering_;
  std::exception_ptr failure_;
  QList<IcmpSweepRequest> requests_;
};

}  // namespace kestrix::platform

#pragma once

#include <exception>

#include "platform/connectivity/connectivity.h"

namespace kestrix::platform {

// A connectivity service whose state the host (or a test) sets: the simulated phone's
// Wi-Fi or mobile connection. It counts the checks asked of it and, while a failure is set,
// fails every check with it.
class SimulatedConnectivity final : public Connectivity {
  Q_OBJECT

 public:
  explicit SimulatedConnectivity(QList<ConnectionKind> initial = {ConnectionKind::Wifi},
                                 QObject* parent = nullptr)
      : Connectivity(std::move(initial), parent) {}

  void setKinds(const QList<ConnectionKind>& kinds) { update(kinds); }
  // Every later check throws `failure`; a null pointer makes checks answer again.
  void setCheckFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
  int checks() const { return checks_; }

  QCoro::Task<QList<ConnectionKind>> checkConnectivity() override;

 private:
  std::exception_ptr failure_;
  int checks_ = 0;
};

}  // namespace kestrix::platform

#pragma once

#include "platform/connectivity/connectivity.h"

namespace kestrix::platform {

// A connectivity service whose state the host (or a test) sets: the simulated phone's
// Wi-Fi or mobile connection.
class SimulatedConnectivity final : public Connectivity {
  Q_OBJECT

 public:
  explicit SimulatedConnectivity(QList<ConnectionKind> initial = {ConnectionKind::Wifi},
                                 QObject* parent = nullptr)
      : Connectivity(std::move(initial), parent) {}

  void setKinds(const QList<ConnectionKind>& kinds) { update(kinds); }
};

}  // namespace kestrix::platform

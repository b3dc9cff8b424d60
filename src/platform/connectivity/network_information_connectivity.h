#pragma once

#include <QNetworkInformation>

#include "platform/connectivity/connectivity.h"

namespace kestrix::platform {

// The connectivity service of a Linux desktop, over QNetworkInformation (the GLib or
// NetworkManager back end, whichever loads). A back end that cannot tell the transport
// medium (GLib) reports an online device as `Other`; without any back end the device is
// taken as online through an unknown medium (`Other`).
class NetworkInformationConnectivity final : public Connectivity {
  Q_OBJECT

 public:
  explicit NetworkInformationConnectivity(QObject* parent = nullptr);

  // The connection kinds that a reachability and transport medium stand for.
  static QList<ConnectionKind> kindsFor(QNetworkInformation::Reachability reachability,
                                        QNetworkInformation::TransportMedium medium);

 private:
  void refresh();
};

}  // namespace kestrix::platform

#pragma once

#include <memory>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/connectivity/connectivity_device_profile.h"
#include "platform/connectivity/simulated_connectivity.h"

namespace kestrix::platform {

class ConnectivityEvents;

// The host's side of the connectivity channels (see ChannelConnectivity) on a simulated
// phone: its connection (Wi-Fi, mobile data or none) held by a SimulatedConnectivity, and
// while on Wi-Fi the network's address and name from the profile. The App hears every
// change of connection on the event channel. Lives on the messenger's thread, which must
// outlive it.
class SimulatedNetwork {
 public:
  SimulatedNetwork(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                   ConnectivityDeviceProfile profile);
  ~SimulatedNetwork();
  SimulatedNetwork(const SimulatedNetwork&) = delete;
  SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

  // The phone joins the Wi-Fi network, goes over to mobile data or loses its connection.
  void connectTo(ConnectionKind connection);

  ConnectionKind connection() const { return connectivity_.current().constFirst(); }
  // The profile's Wi-Fi facts while on Wi-Fi; absent otherwise.
  std::optional<QString> wifiIPv4() const;
  std::optional<QString> wifiName() const;

 private:
  EncodableValue answer(const MethodCall& call) const;

  MethodChannel channel_;
  QString eventChannel_;
  ConnectivityDeviceProfile profile_;
  SimulatedConnectivity connectivity_;
  std::shared_ptr<ConnectivityEvents> events_;
};

}  // namespace kestrix::platform

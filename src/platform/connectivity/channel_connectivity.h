#pragma once

#include <memory>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/event_stream.h"
#include "platform/channels/method_channel.h"
#include "platform/connectivity/connectivity.h"
#include "platform/connectivity/wifi_info.h"

namespace kestrix::platform {

// The host's connectivity and Wi-Fi facts, reached over the method channel
// "<application identifier>/connectivity" ("check" answers the list of connection kind
// names, "wifiIPv4" and "wifiName" a text or null) and the event channel
// "<application identifier>/connectivity/events" (each event the list of kind names; the host
// sends the current list when the App starts listening, then every change). Listens from
// construction on; until the host has answered, the device counts as offline ([none]). The
// messenger must outlive this object.
class ChannelConnectivity final : public Connectivity, public WifiInfo {
  Q_OBJECT

 public:
  ChannelConnectivity(BinaryMessenger& messenger, const QString& applicationIdentifier,
                      QObject* parent = nullptr);

  static QString channelName(const QString& applicationIdentifier);
  static QString eventChannelName(const QString& applicationIdentifier);

  // Throw MissingPluginException when the host has no connectivity service,
  // PlatformException when it fails, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<QList<ConnectionKind>> checkConnectivity() override;
  QCoro::Task<std::optional<QString>> wifiIPv4() override;
  QCoro::Task<std::optional<QString>> wifiName() override;

 private:
  QCoro::Task<std::optional<QString>> askText(QString method);

  MethodChannel methods_;
  std::unique_ptr<EventStream> events_;
};

}  // namespace kestrix::platform

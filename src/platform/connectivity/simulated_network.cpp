/*
 * Host side of the connectivity channels for a simulated phone. A SimulatedConnectivity holds its
 * single connection; its changed() signal feeds ConnectivityEvents, which passes each list to the
 * App's event sink while the App listens. Method calls "check", "wifiIPv4" and "wifiName" are
 * answered at once from that connectivity and the profile, the Wi-Fi facts only while on Wi-Fi.
 * The destructor removes both handlers before the members they use are destroyed.
 */
#include "platform/connectivity/simulated_network.h"

#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/connectivity/channel_connectivity.h"

namespace kestrix::platform {
namespace {

// The list of names that ChannelConnectivity reads, e.g. [Wifi] becomes ["wifi"].
EncodableValue encodeKinds(const QList<ConnectionKind>& kinds) {
  EncodableList names;
  for (const ConnectionKind kind : kinds) names.emplace_back(connectionKindName(kind));
  return names;
}

}  // namespace

// Sends the connection kinds to the App while it listens: the current ones at once, then
// every change.
class ConnectivityEvents final : public EventStreamHandler {
 public:
  explicit ConnectivityEvents(const Connectivity& connectivity) : connectivity_(connectivity) {}

  // Sending the current list on listening lets the App learn the state without waiting for a
  // change.
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> sink) override {
    sink_ = std::move(sink);
    send(connectivity_.current());
  }
  // With the sink dropped, send() does nothing until the App listens again.
  void onCancel(const EncodableValue&) override { sink_.reset(); }

  void send(const QList<ConnectionKind>& kinds) {
    if (sink_ && sink_->isActive()) sink_->success(encodeKinds(kinds));
  }

 private:
  // Refers to the SimulatedNetwork's connectivity_, which is declared before events_ and so is
  // built first.
  const Connectivity& connectivity_;
  std::shared_ptr<EventSink> sink_;
};

// Members are built in declaration order, so connectivity_ reads profile_ after it has received
// the moved profile.
SimulatedNetwork::SimulatedNetwork(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                   ConnectivityDeviceProfile profile)
    : channel_(hostMessenger, ChannelConnectivity::channelName(applicationIdentifier)),
      eventChannel_(ChannelConnectivity::eventChannelName(applicationIdentifier)),
      profile_(std::move(profile)),
      connectivity_({profile_.connection}),
      events_(std::make_shared<ConnectivityEvents>(connectivity_)) {
  // The lambda holds its own shared pointer to the handler; with connectivity_ as context, the
  // connection ends when connectivity_ is destroyed.
  QObject::connect(&connectivity_, &Connectivity::changed, &connectivity_,
                   [events = events_](const QList<ConnectionKind>& kinds) { events->send(kinds); });
  // answer() is synchronous; the coroutine wrapper lets its MissingPluginException reach the
  // caller through the task.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> { co_return answer(call); });
  // The handler is registered with the messenger under the channel name, so a temporary
  // EventChannel suffices here and in the destructor.
  EventChannel(hostMessenger, eventChannel_).setStreamHandler(events_);
}

SimulatedNetwork::~SimulatedNetwork() {
  // Cleared first because the handler captures `this`.
  channel_.setMethodCallHandler({});
  EventChannel(channel_.messenger(), eventChannel_).setStreamHandler(nullptr);
}

// Always a single-element list; reconnecting to the same kind sends no event, since update() skips
// an unchanged list.
void SimulatedNetwork::connectTo(ConnectionKind connection) { connectivity_.setKinds({connection}); }

std::optional<QString> SimulatedNetwork::wifiIPv4() const {
  // connection() reads the first element of the current list; on mobile data or none this answers
  // nullopt whatever the profile holds.
  return connection() == ConnectionKind::Wifi ? profile_.wifiIPv4 : std::nullopt;
}

std::optional<QString> SimulatedNetwork::wifiName() const {
  return connection() == ConnectionKind::Wifi ? profile_.wifiName : std::nullopt;
}

EncodableValue SimulatedNetwork::answer(const MethodCall& call) const {
  const auto text = [](const std::optional<QString>& fact) { return fact ? EncodableValue(*fact) : EncodableValue(); };
  if (call.method == QLatin1String("check")) return encodeKinds(connectivity_.current());
  if (call.method == QLatin1String("wifiIPv4")) return text(wifiIPv4());
  if (call.method == QLatin1String("wifiName")) return text(wifiName());
  // Any other method throws MissingPluginException naming it and the channel.
  throw MissingPluginException(call.method, channel_.name());
}

}  // namespace kestrix::platform

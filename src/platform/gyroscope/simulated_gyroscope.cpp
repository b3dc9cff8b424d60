/*
 * Plays the host's side of the gyroscope channels on a simulated phone. The constructor answers
 * "isAvailable" from the profile on the method channel and registers one shared GyroscopeEvents as
 * the event channel's stream handler. onListen checks presence and the sampling period, then
 * starts a periodic clock timer that sends zero readings into the sink; move() pushes one reading
 * through that same sink. All listening state lives in GyroscopeEvents: its sink and period are
 * set together on listen and cleared together by stop(), which cancel, a new listen and
 * destruction all call.
 */
#include "platform/gyroscope/simulated_gyroscope.h"

#include <stdexcept>

#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"
#include "platform/gyroscope/channel_gyroscope.h"

namespace kestrix::platform {
namespace {

// A reading travels as the list [x, y, z], in that order.
EncodableValue encodeRate(const RotationRate& rate) { return EncodableList{rate.x, rate.y, rate.z}; }

// The "samplingPeriodMs" of a listen call; refuses anything but a positive integer.
std::chrono::milliseconds samplingPeriodOf(const EncodableValue& arguments) {
  // A non-map argument, a missing key and a value toInt64 cannot give all end as nullopt, so they
  // are refused with zero and negatives: {"samplingPeriodMs": 20} gives 20 ms,
  // {"samplingPeriodMs": 0} throws.
  const auto* map = arguments.getIf<EncodableMap>();
  const auto period = map ? map->value("samplingPeriodMs").toInt64() : std::nullopt;
  if (!period || *period <= 0) {
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No positive sampling period given"));
  }
  return std::chrono::milliseconds(*period);
}

}  // namespace

// The readings of the one listener: zeros every sampling period, and what move() sends.
class GyroscopeEvents final : public EventStreamHandler {
 public:
  GyroscopeEvents(bool present, Clock& clock) : present_(present), clock_(clock) {}
  ~GyroscopeEvents() override { stop(); }

  // Both checks run before stop(), so a refused listen leaves an earlier listener's timer and sink
  // running.
  void onListen(const EncodableValue& arguments, std::shared_ptr<EventSink> sink) override {
    if (!present_) throw UnavailableException(QStringLiteral("The phone has no gyroscope"));
    const std::chrono::milliseconds period = samplingPeriodOf(arguments);
    stop();
    sink_ = std::move(sink);
    period_ = period;
    // Each tick sends an all-zero reading through send(), so ticks stop delivering as soon as the
    // sink is no longer active.
    ticks_ = clock_.periodic(period, &context_, [this] { send({}); });
  }
  void onCancel(const EncodableValue&) override { stop(); }

  bool send(const RotationRate& rate) {
    // False when nobody listens or the sink has gone inactive; move() hands this result to its
    // caller.
    if (!sink_ || !sink_->isActive()) return false;
    sink_->success(encodeRate(rate));
    return true;
  }
  std::optional<std::chrono::milliseconds> period() const {
    // Reported only while the sink is active, so a listener that went away without a cancel reads
    // as not listening even though period_ is still set.
    return sink_ && sink_->isActive() ? period_ : std::nullopt;
  }

 private:
  // Clears timer, sink and period together, which keeps period() and send() in step.
  void stop() {
    ticks_.cancel();
    sink_.reset();
    period_.reset();
  }

  bool present_;
  Clock& clock_;
  QObject context_;
  TimerHandle ticks_;
  std::shared_ptr<EventSink> sink_;
  std::optional<std::chrono::milliseconds> period_;
};

SimulatedGyroscope::SimulatedGyroscope(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                       GyroscopeDeviceProfile profile, Clock& clock)
    : messenger_(&hostMessenger),
      channel_(hostMessenger, ChannelGyroscope::channelName(applicationIdentifier)),
      eventChannelName_(ChannelGyroscope::eventChannelName(applicationIdentifier)),
      profile_(profile),
      events_(std::make_shared<GyroscopeEvents>(profile.present, clock)) {
  // Any method but "isAvailable" is answered as missing, as a host without the plugin would
  // answer.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    if (call.method != QLatin1String("isAvailable")) throw MissingPluginException(call.method, channel_.name());
    co_return EncodableValue(profile_.present);
  });
  // The temporary EventChannel only registers events_; it is passed as a shared_ptr, so the
  // handler the messenger holds is the one move() and samplingPeriod() use.
  EventChannel(hostMessenger, eventChannelName_).setStreamHandler(events_);
}

SimulatedGyroscope::~SimulatedGyroscope() {
  channel_.setMethodCallHandler({});
  // Uses the stored messenger pointer, since the constructor's reference is gone; this undoes the
  // registration made in the constructor.
  EventChannel(*messenger_, eventChannelName_).setStreamHandler(nullptr);
}

std::optional<std::chrono::milliseconds> SimulatedGyroscope::samplingPeriod() const { return events_->period(); }

bool SimulatedGyroscope::move(const RotationRate& rate) {
  // Checked against the profile, not the listening state: moving a phone without a gyroscope is a
  // caller error, while a phone nobody listens to just yields false.
  if (!profile_.present) throw std::invalid_argument("The phone has no gyroscope");
  return events_->send(rate);
}

}  // namespace kestrix::platform

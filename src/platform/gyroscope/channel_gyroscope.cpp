/*
 * Reaches the host's gyroscope over two channels. isAvailable is a single method call.
 * rotationRates opens a broadcast stream on the event channel and wraps it in
 * ChannelRotationRates, which turns each event into a reading, and each error into unavailable or
 * failed. The wrapper owns the stream, so readings last exactly as long as the object the caller
 * holds.
 */
#include "platform/gyroscope/channel_gyroscope.h"

#include <optional>
#include <stdexcept>

#include "platform/channels/event_channel.h"
#include "platform/channels/unavailable_exception.h"

namespace kestrix::platform {
namespace {

// The reading of an event: a list of three numbers; nullopt for anything else.
std::optional<RotationRate> rateOf(const EncodableValue& event) {
  const auto* list = event.getIf<EncodableList>();
  if (!list || list->size() != 3) return std::nullopt;
  double axes[3];
  for (std::size_t i = 0; i < 3; ++i) {
    // Each of the three elements must hold a double; one that does not makes the whole event
    // malformed.
    const auto* axis = (*list)[i].getIf<double>();
    if (!axis) return std::nullopt;
    axes[i] = *axis;
  }
  return RotationRate{axes[0], axes[1], axes[2]};
}

// Readings over one event stream, which it owns, so destroying it stops them.
class ChannelRotationRates final : public RotationRates {
 public:
  explicit ChannelRotationRates(std::unique_ptr<EventStream> stream) : stream_(std::move(stream)) {
    // Using this as the connection context ties both handlers to the wrapper's life.
    connect(stream_.get(), &EventStream::eventReceived, this, [this](const EncodableValue& event) {
      if (const auto rate = rateOf(event)) {
        emit reading(*rate);
        return;
      }
      // The stream is cancelled before failed is emitted, so no reading follows a malformed event.
      stream_->cancel();
      emit failed(PlatformException(QStringLiteral("malformed-event"), QStringLiteral("A reading was no three rates")));
    });
    connect(stream_.get(), &EventStream::errorReceived, this, [this](const PlatformException& error) {
      // Only an exact match with UnavailableException's code counts as unavailable. The stream is
      // not cancelled on either error path.
      if (error.code() == UnavailableException::code()) {
        emit unavailable();
      } else {
        emit failed(error);
      }
    });
  }

 private:
  std::unique_ptr<EventStream> stream_;
};

}  // namespace

ChannelGyroscope::ChannelGyroscope(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : messenger_(&messenger),
      channel_(messenger, channelName(applicationIdentifier)),
      eventChannelName_(eventChannelName(applicationIdentifier)) {}

QString ChannelGyroscope::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/gyroscope");
}

QString ChannelGyroscope::eventChannelName(const QString& applicationIdentifier) {
  return channelName(applicationIdentifier) + QStringLiteral("/events");
}

QCoro::Task<bool> ChannelGyroscope::isAvailable() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("isAvailable"));
  const auto* present = answer.getIf<bool>();
  // A missing or non-boolean answer is an error rather than false.
  if (!present) throw std::invalid_argument("The host's gyroscope answered no boolean");
  co_return *present;
}

std::unique_ptr<RotationRates> ChannelGyroscope::rotationRates(std::chrono::milliseconds samplingPeriod) {
  // The check runs before any message is sent. The period travels as whole milliseconds under
  // "samplingPeriodMs".
  if (samplingPeriod.count() <= 0) throw std::invalid_argument("A sampling period is positive");
  EncodableMap arguments;
  arguments.insert("samplingPeriodMs", static_cast<qint64>(samplingPeriod.count()));
  return std::make_unique<ChannelRotationRates>(
      EventChannel(*messenger_, eventChannelName_).receiveBroadcastStream(arguments));
}

}  // namespace kestrix::platform

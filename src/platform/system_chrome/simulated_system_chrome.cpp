/*
 * Answers the system-chrome method calls on the host's side of a simulated device and keeps what
 * the App asked for. The constructor routes each call on the channel to answer. answer rejects
 * unusable arguments with a "bad-arguments" PlatformException, updates the held state, and throws
 * MissingPluginException for unknown methods. rotate and answer both go through allows and turnTo,
 * so the screen turns only into an allowed orientation and the callback hears only real changes.
 */
#include "platform/system_chrome/simulated_system_chrome.h"

#include <stdexcept>

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/system_chrome/system_chrome.h"

namespace kestrix::platform {
namespace {

[[noreturn]] void badArguments(const QString& method) {
  throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("Unusable arguments of ") + method);
}

}  // namespace

SimulatedSystemChrome::SimulatedSystemChrome(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                             std::function<void(DeviceOrientation)> onOrientationChanged)
    : channel_(hostMessenger, SystemChrome::channelName(applicationIdentifier)),
      onOrientationChanged_(std::move(onOrientationChanged)) {
  // The handler captures `this`, so the destructor clears it before the members are destroyed.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> { co_return answer(call); });
}

SimulatedSystemChrome::~SimulatedSystemChrome() { channel_.setMethodCallHandler({}); }

DeviceOrientation SimulatedSystemChrome::rotate(DeviceOrientation orientation) {
  if (allows(orientation)) turnTo(orientation);
  return orientation_;
}

// An empty list means the App has named no preference, so any orientation is allowed.
bool SimulatedSystemChrome::allows(DeviceOrientation orientation) const {
  return preferred_.isEmpty() || preferred_.contains(orientation);
}

void SimulatedSystemChrome::turnTo(DeviceOrientation orientation) {
  // Turning to the orientation already held does nothing, so the callback fires only on a real
  // change.
  if (orientation == orientation_) return;
  orientation_ = orientation;
  if (onOrientationChanged_) onOrientationChanged_(orientation);
}

EncodableValue SimulatedSystemChrome::answer(const MethodCall& call) {
  if (call.method == QLatin1String("setEnabledSystemUIMode")) {
    const auto* arguments = call.arguments.getIf<EncodableMap>();
    const EncodableValue modeValue = arguments ? arguments->value("mode") : EncodableValue();
    const auto* mode = modeValue.getIf<QString>();
    if (!mode) badArguments(call.method);
    // Any mode string other than "edgeToEdge" turns edge-to-edge off rather than being refused.
    edgeToEdge_ = *mode == QLatin1String("edgeToEdge");
    return {};
  }
  if (call.method == QLatin1String("setPreferredOrientations")) {
    const auto* names = call.arguments.getIf<EncodableList>();
    if (!names) badArguments(call.method);
    QList<DeviceOrientation> preferred;
    for (const EncodableValue& name : *names) {
      const auto* text = name.getIf<QString>();
      const auto orientation = text ? parseDeviceOrientation(*text) : std::nullopt;
      // One unknown or non-string name rejects the whole call before preferred_ changes.
      if (!orientation) badArguments(call.method);
      preferred.append(*orientation);
    }
    preferred_ = preferred;
    // A screen held in an orientation the App no longer allows turns to the first allowed one.
    if (!allows(orientation_)) turnTo(preferred_.front());
    return {};
  }
  if (call.method == QLatin1String("setSystemUIOverlayStyle")) {
    const auto* arguments = call.arguments.getIf<EncodableMap>();
    const auto color = arguments ? arguments->value("statusBarColor").toInt64() : std::nullopt;
    if (!color) badArguments(call.method);
    // The integer is read as ARGB, and only its low 32 bits reach the QRgb.
    statusBarColor_ = QColor::fromRgba(QRgb(*color));
    return {};
  }
  throw MissingPluginException(call.method, channel_.name());
}

}  // namespace kestrix::platform

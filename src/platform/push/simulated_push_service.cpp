/*
 * Plays the host side of the push channel for a simulated device. A handler answers the App's
 * method calls from state seeded by the profile, and the host pushes opened notifications back
 * over the same channel. The permission prompt, the one-time launching message and the service's
 * availability all live in this object's fields.
 */
#include "platform/push/simulated_push_service.h"

#include <QRandomGenerator>

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/push/channel_push_messaging.h"

namespace kestrix::platform {
namespace {

// 32 random bytes in hex, the shape of a device token.
QString randomToken() {
  QByteArray bytes(32, Qt::Uninitialized);
  // Eight 32-bit words fill the 32 bytes, which hex turns into 64 characters.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  return QString::fromLatin1(bytes.toHex());
}

}  // namespace

SimulatedPushService::SimulatedPushService(BinaryMessenger& hostMessenger,
                                           const QString& applicationIdentifier,
                                           PushDeviceProfile profile)
    : channel_(hostMessenger, ChannelPushMessaging::channelName(applicationIdentifier)),
      status_(profile.notificationStatus),
      promptAnswer_(profile.promptAnswer),
      token_(profile.token.value_or(randomToken())),
      initialMessage_(std::move(profile.initialMessage)),
      serviceAvailable_(profile.serviceAvailable) {
  // The handler captures this, which is why the destructor clears it.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

SimulatedPushService::~SimulatedPushService() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedPushService::answer(const MethodCall& call) {
  if (call.method == QLatin1String("initializeApp")) {
    // When the service is unavailable, appInitialized_ stays false and the App receives the
    // PlatformException.
    if (!serviceAvailable_) {
      throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("The push service is not available"));
    }
    appInitialized_ = true;
    return {};
  }
  if (call.method == QLatin1String("requestPermission")) {
    // The request is recorded even when no prompt is shown; missing keys take the request's
    // defaults.
    lastRequest_ = NotificationPermissionRequest::fromEncodable(call.arguments);
    return notificationAuthorizationStatusName(requestNotificationPermission());
  }
  if (call.method == QLatin1String("getToken")) return token_;
  if (call.method == QLatin1String("getInitialMessage")) {
    // exchange empties the slot, so a second call answers null.
    std::optional<RemoteMessage> message = std::exchange(initialMessage_, std::nullopt);
    return message ? message->toEncodable() : EncodableValue();
  }
  if (call.method == QLatin1String("setForegroundNotificationPresentationOptions")) {
    presentationOptions_ = call.arguments;
    return {};
  }
  // Any other method name is answered as an unimplemented method.
  throw MissingPluginException(call.method, channel_.name());
}

NotificationAuthorizationStatus SimulatedPushService::requestNotificationPermission() {
  if (status_ == NotificationAuthorizationStatus::notDetermined) {
    // E.g. with notDetermined and a prompt answer of denied, the first request counts one prompt
    // and stores denied; later requests return denied without counting.
    ++promptsShown_;
    status_ = promptAnswer_;
  }
  return status_;
}

QCoro::Task<> SimulatedPushService::deliverOpenedMessage(RemoteMessage message) {
  co_await channel_.invokeMethod(QStringLiteral("onMessageOpenedApp"), message.toEncodable());
}

QCoro::Task<> SimulatedPushService::deliverAction(QString action) {
  return deliverOpenedMessage(pushActionMessage(action));
}

}  // namespace kestrix::platform

/*
 * Plays the phone's side of the App's channels. The constructor answers the App's launch-link
 * queries from the links it was given, and registers two LinkStreamHandlers that keep each
 * listening App's event sink so deliverLink and deliverUniversalLink can push links later. Lock
 * and foreground state live in locked_ and away_; lock, unlock, sendToBackground and
 * bringToForeground turn their changes into lifecycle states on the engine binding. deviceLock_ is
 * given lambdas that read locked_ and call sendToBackground.
 */
#include "simulated_device.h"

#include <QDebug>

#include "platform/async/detach.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/engine/engine_binding.h"
#include "platform/uni_links/uni_links.h"

namespace kestrix::host {

using platform::AppLifecycleState;
using platform::EncodableValue;

// Hands links to the App while it listens on a link event channel.
class LinkStreamHandler final : public platform::EventStreamHandler {
 public:
  // The newest sink replaces any earlier one; cancelling drops it, so send reports false until the
  // App listens again.
  void onListen(const EncodableValue&, std::shared_ptr<platform::EventSink> sink) override { sink_ = sink; }
  void onCancel(const EncodableValue&) override { sink_.reset(); }

  bool send(const QString& link) {
    // With no sink, or one no longer active, the link is dropped rather than queued, and the
    // caller learns it from false.
    if (!sink_ || !sink_->isActive()) return false;
    sink_->success(EncodableValue(link));
    return true;
  }

 private:
  std::shared_ptr<platform::EventSink> sink_;
};

namespace {

// Runs detached from lock(): a MissingPluginException means the App has not set a handler yet, so
// it is logged instead of failing the lock.
QCoro::Task<> tellDeviceLocked(platform::MethodChannel channel) {
  try {
    co_await channel.invokeMethod(QStringLiteral("deviceLocked"));
  } catch (const platform::MissingPluginException&) {
    qDebug() << "deviceLocked: the App has no handler on the app channel yet";
  }
}

}  // namespace

SimulatedDevice::SimulatedDevice(platform::BinaryMessenger& hostMessenger, platform::EngineBinding& binding,
                                 const QString& applicationIdentifier, QString launchLink, QString universalLink)
    : binding_(binding),
      appChannel_(hostMessenger, applicationIdentifier + QStringLiteral("/channel")),
      uniLinksChannel_(hostMessenger, platform::UniLinks::methodChannelName(applicationIdentifier)),
      deepLinks_(std::make_shared<LinkStreamHandler>()),
      universalLinks_(std::make_shared<LinkStreamHandler>()),
      deviceLock_(hostMessenger, applicationIdentifier, [this] { return locked_; }, [this] { sendToBackground(); }) {
  // Only "initialLink" is answered; an empty launchLink becomes a null value, so an App launched
  // without a link gets null rather than an empty string.
  appChannel_.setMethodCallHandler([launchLink](platform::MethodCall call) -> QCoro::Task<EncodableValue> {
    if (call.method == QStringLiteral("initialLink")) {
      co_return launchLink.isEmpty() ? EncodableValue() : EncodableValue(launchLink);
    }
    throw platform::MissingPluginException(call.method, QStringLiteral("app channel"));
  });
  // The member deepLinks_ keeps the handler after this temporary EventChannel object is gone, so
  // deliverLink can still reach its sink.
  platform::EventChannel(hostMessenger, QStringLiteral("kestrix.deeplink/events")).setStreamHandler(deepLinks_);
  uniLinksChannel_.setMethodCallHandler([universalLink](platform::MethodCall call) -> QCoro::Task<EncodableValue> {
    if (call.method == QStringLiteral("getInitialLink")) {
      co_return universalLink.isEmpty() ? EncodableValue() : EncodableValue(universalLink);
    }
    throw platform::MissingPluginException(call.method, QStringLiteral("universal-link channel"));
  });
  platform::EventChannel(hostMessenger, platform::UniLinks::eventChannelName(applicationIdentifier))
      .setStreamHandler(universalLinks_);
}

SimulatedDevice::~SimulatedDevice() {
  appChannel_.setMethodCallHandler({});
  uniLinksChannel_.setMethodCallHandler({});
}

// Shared by lock and sendToBackground; away_ makes repeat calls no-ops, so the App sees inactive
// then paused once per stay away.
void SimulatedDevice::goAway() {
  if (away_) return;
  away_ = true;
  binding_.handleAppLifecycleStateChanged(AppLifecycleState::inactive);
  binding_.handleAppLifecycleStateChanged(AppLifecycleState::paused);
}

// A lock while already in the background still sends deviceLocked, although goAway then changes no
// lifecycle state.
void SimulatedDevice::lock() {
  if (locked_) return;
  locked_ = true;
  goAway();
  detach(tellDeviceLocked(appChannel_), QStringLiteral("deviceLocked call"));
}

// locked_ is cleared first because bringToForeground refuses while locked; lock then unlock gives
// inactive, paused, then resumed.
void SimulatedDevice::unlock() {
  if (!locked_) return;
  locked_ = false;
  bringToForeground();
}

void SimulatedDevice::sendToBackground() { goAway(); }

void SimulatedDevice::bringToForeground() {
  if (!away_ || locked_) return;
  away_ = false;
  binding_.handleAppLifecycleStateChanged(AppLifecycleState::resumed);
}

bool SimulatedDevice::deliverLink(const QString& link) { return deepLinks_->send(link); }

bool SimulatedDevice::deliverUniversalLink(const QString& link) { return universalLinks_->send(link); }

}  // namespace kestrix::host

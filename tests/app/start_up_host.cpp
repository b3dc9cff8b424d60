/*
 * Host for app start-up tests. It sets the product configuration, starts and installs the crash
 * reporter and analytics service, and binds the engine. It then serves each platform channel the
 * app uses with canned answers. Each incoming call is recorded as "service method". respond can
 * hold the call named by held_ until release_ completes, and can refuse listed calls with a
 * PlatformException. The destructor waits for the app's update check, drops the binding, flushes
 * posted events, then clears the channels and uninstalls the global services, in that order.
 */
#include "app/start_up_host.h"

#include <QCoreApplication>
#include <QTest>
#include <qcoro/qcorosignal.h>

#include "app/app_services.h"
#include "kestrix_core/config/application_core_config.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/channels/platform_exception.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/push_device_profile.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/system_chrome/system_chrome.h"
#include "platform/clipboard/channel_clipboard.h"
#include "platform/jailbreak/channel_jailbreak_detector.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "platform/uni_links/uni_links.h"

namespace kestrix::test {

using platform::EncodableValue;
using platform::MethodCall;

StartUpHost::StartUpHost() {
  if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
  const QString prefix = core::CoreConfig::global().applicationIdentifier();
  // Sets a latest iOS version of 99.0 for each listed article in the content service.
  for (const char* article : {"HT212788", "HT213407", "HT213781"}) {
    services_.contentDelivery().setLatestIosVersion(QString::fromLatin1(article), QStringLiteral("99.0"));
  }
  services_.applySettings();
  // The reporter is started and awaited before it is installed.
  QCoro::waitFor(crashes->start({}));
  platform::installCrashReporter(crashes);
  platform::installAnalyticsService(analytics);
  binding_ = std::make_unique<platform::EngineBinding>(platform::EngineBinding::Setup{
      &engine_, &messengers_.appSide(), &keychain(), directory_.path(),
      [this](const QUrl&) { record << QStringLiteral("runApp"); }});

  const auto none = [](const MethodCall&) { return EncodableValue(); };
  // Push answers: authorized for permission, a fixed token, and an initial message that asks to
  // open the update page; anything else gets null.
  serve(platform::ChannelPushMessaging::channelName(prefix), QStringLiteral("push"), [](const MethodCall& call) {
    if (call.method == QLatin1String("requestPermission")) return EncodableValue(QStringLiteral("authorized"));
    if (call.method == QLatin1String("getToken")) return EncodableValue(QStringLiteral("device-token"));
    if (call.method == QLatin1String("getInitialMessage")) {
      return platform::pushActionMessage(QStringLiteral("open_os_update_page")).toEncodable();
    }
    return EncodableValue();
  });
  serve(platform::ChannelPermissionService::channelName(prefix), QStringLiteral("permissions"),
        [](const MethodCall&) { return EncodableValue(QStringLiteral("granted")); });
  serve(prefix + QStringLiteral("/channel"), QStringLiteral("app"), none);
  serve(QStringLiteral("kestrix.deeplink/events"), QStringLiteral("deeplinks"), none);
  serve(platform::SystemChrome::channelName(prefix), QStringLiteral("chrome"), none);
  serve(platform::UniLinks::methodChannelName(prefix), QStringLiteral("unilinks"), none);
  serve(platform::UniLinks::eventChannelName(prefix), QStringLiteral("unilinkEvents"), none);
  serve(platform::ChannelUrlLauncher::channelName(prefix), QStringLiteral("launcher"),
        [](const MethodCall&) { return EncodableValue(true); });
  serve(platform::ChannelClipboard::channelName(prefix), QStringLiteral("clipboard"), none);
  serve(platform::ChannelJailbreakDetector::channelName(prefix), QStringLiteral("jailbreak"),
        [](const MethodCall&) { return EncodableValue(false); });
}

StartUpHost::~StartUpHost() {
  release();
  // A started App checks for an OS update against this host's content service without
  // waiting: the check ends here, or its late failure would reach the next test's reporter.
  if (record.contains(QStringLiteral("runApp")) && app::AppServices::exists()) {
    QTest::qWaitFor([this] { return record.contains(QStringLiteral("analytics OperationSystemUpdateStatus")); });
  }
  // The binding goes first, so the app's last calls can still find the channel handlers below.
  binding_.reset();
  // The App's last calls (cancelled subscriptions) still reach the host's handlers.
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::sendPostedEvents();
  // Channels are cleared only after posted events have been delivered to their handlers.
  channels_.clear();
  platform::installAnalyticsService(nullptr);
  platform::installCrashReporter(nullptr);
}

platform::InMemorySecureStore& StartUpHost::keychain() {
  // One store for every host in the process, kept across hosts as a function-local static.
  static platform::InMemorySecureStore store;
  return store;
}

void StartUpHost::serve(const QString& channel, const QString& service, Answer answer) {
  // channels_ owns each channel. The handler tags calls with `service` and hands them to respond.
  channels_.push_back(std::make_unique<platform::MethodChannel>(messengers_.hostSide(), channel));
  channels_.back()->setMethodCallHandler([this, service, answer](MethodCall call) {
    QString entry = service + QLatin1Char(' ') + call.method;
    return respond(std::move(entry), std::move(call), answer);
  });
}

QCoro::Task<EncodableValue> StartUpHost::respond(QString entry, MethodCall call, Answer answer) {
  record << entry;
  // Only the call matching held_ waits, and only while release_ has not completed; holding_ shows
  // it is waiting.
  if (entry == held_ && !release_.isCompleted()) {
    holding_ = true;
    co_await qCoro(&release_, &platform::CompletionSignal::completed);
  }
  // Refusal is checked after any hold, so a held call can still be refused once it is let go.
  if (refused_.contains(entry)) {
    throw platform::PlatformException(QStringLiteral("unavailable"), QStringLiteral("Not available on this phone"));
  }
  co_return answer(call);
}

}  // namespace kestrix::test

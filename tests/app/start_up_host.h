#pragma once

#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "fakes/account/local_account_services.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/completion_signal.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/engine/engine_binding.h"
#include "platform/secure_store/in_memory_secure_store.h"

namespace kestrix::test {

// Analytics that also writes every tracked event into a shared record, as "analytics <name>".
class RecordedAnalytics final : public platform::RecordingAnalyticsService {
 public:
  explicit RecordedAnalytics(QStringList& record) : record_(record) {}
  void track(const QString& eventName, nlohmann::ordered_json properties) override {
    record_ << QStringLiteral("analytics ") + eventName;
    RecordingAnalyticsService::track(eventName, std::move(properties));
  }

 private:
  QStringList& record_;
};

// The phone around the App during a start-up test: an engine binding over in-process
// channels whose host side answers every call the App makes while starting, writing each
// into `record` in order ("<service> <method>"), "runApp" when the App puts its root on the
// window, and the tracked analytics events. One call can be held unanswered until release(),
// others refused.
// Installs the product configuration, a started recording crash reporter and the analytics.
class StartUpHost {
 public:
  StartUpHost();
  ~StartUpHost();

  // Holds the answer to the call recorded as `call` (e.g. "push getInitialMessage").
  void hold(const QString& call) { held_ = call; }
  bool isHolding() const { return holding_; }
  void release() { release_.complete(); }
  // Answers the call recorded as `call` with the error "unavailable".
  void refuse(const QString& call) { refused_ << call; }

  // The host takes the App away, as when it closes during start-up.
  void destroyBinding() { binding_.reset(); }

  QString dataDirectory() const { return directory_.path(); }
  // The host's side of the channels, for device services a test plays itself.
  platform::BinaryMessenger& hostMessenger() { return messengers_.hostSide(); }
  int indexOf(const QString& entry) const { return record.indexOf(entry); }

  QStringList record;
  std::shared_ptr<platform::RecordingCrashReporter> crashes = std::make_shared<platform::RecordingCrashReporter>();
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>(record);

 private:
  using Answer = std::function<platform::EncodableValue(const platform::MethodCall&)>;
  void serve(const QString& channel, const QString& service, Answer answer);
  // The phone's keychain outlives every start of the App in this process, as the local
  // storage does (a new key would leave the stored account box unreadable).
  static platform::InMemorySecureStore& keychain();
  QCoro::Task<platform::EncodableValue> respond(QString entry, platform::MethodCall call, Answer answer);

  QTemporaryDir directory_;
  // The account and content services the App reaches while starting (the device check reads
  // the latest-version files), on this machine.
  fakes::LocalAccountServices services_;
  QQmlEngine engine_;
  platform::LocalMessengerPair messengers_;
  std::unique_ptr<platform::EngineBinding> binding_;
  std::vector<std::unique_ptr<platform::MethodChannel>> channels_;
  QString held_;
  QStringList refused_;
  bool holding_ = false;
  platform::CompletionSignal release_;
};

}  // namespace kestrix::test

/*
 * Wraps the host's ad-blocker method channel. enable, disable, getStatus and updateRules all go
 * through invoke(), which maps host errors to AdBlockerException, parses the answer, stores it as
 * the last status and updates the score. enable and updateRules share pending calls through task
 * slots, and updateRules also tracks whether the pending call is forced. The host's
 * activationFinished report arrives through the channel handler and becomes an analytics event or
 * a crash report.
 */
#include "kestrix_core/ad_blocker/ad_blocker_repo.h"

#include <stdexcept>
#include <exception>

#include "kestrix_core/ad_blocker/ad_blocker_exception.h"
#include "kestrix_core/common/capture_exception.h"
#include "platform/ad_blocker/ad_blocker_channel.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/channels/encodable_conversions.h"
#include "platform/channels/encodable_value.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/crash/stack_trace.h"

namespace kestrix::core {
namespace {

using platform::EncodableList;
using platform::EncodableMap;
using platform::EncodableValue;

// A copy of the report's attempts with text keys: an absent list gives none; anything but a
// list of maps keyed by text throws.
EncodableList attemptsOf(const EncodableMap& report) {
  // An absent "attempts" yields an empty list, so the report always gets a list and a count, 0 for
  // none.
  EncodableList attempts;
  const EncodableValue given = report.value("attempts");
  if (given.isNull()) return attempts;
  const auto* list = given.getIf<EncodableList>();
  if (!list) throw std::invalid_argument("activationFinished: \"attempts\" is not a list");
  for (const EncodableValue& entry : *list) {
    const auto* attempt = entry.getIf<EncodableMap>();
    if (!attempt) throw std::invalid_argument("activationFinished: an attempt is not a map");
    EncodableMap copy;
    for (const auto& [key, value] : *attempt) {
      // Only the keys are checked; the values are copied as they are.
      if (!key.holds<QString>()) throw std::invalid_argument("activationFinished: an attempt has a key that is not text");
      copy.insert(key, value);
    }
    attempts.emplace_back(std::move(copy));
  }
  return attempts;
}

// nullopt becomes JSON null, so the chat data always carries the key.
nlohmann::ordered_json optionalText(const std::optional<QString>& text) {
  return text ? nlohmann::ordered_json(text->toStdString()) : nlohmann::ordered_json();
}

}  // namespace

AdBlockerRepo::AdBlockerRepo(platform::BinaryMessenger& messenger, const QString& applicationIdentifier,
                             platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock,
                             QObject* parent)
    : BaseDashboardRepo(std::move(settingsBox), clock, parent),
      channel_(messenger, platform::adBlockerChannelName(applicationIdentifier)) {
  channel_.setMethodCallHandler([this](platform::MethodCall call) -> QCoro::Task<EncodableValue> {
    if (call.method == QLatin1String("activationFinished")) onActivationFinished(call.arguments);
    co_return EncodableValue();
  });
}

// Clearing the handler stops the channel from calling the lambda, which holds this, after the
// repository is gone.
AdBlockerRepo::~AdBlockerRepo() { channel_.setMethodCallHandler({}); }

nlohmann::ordered_json AdBlockerRepo::getAdditionalChatData() const {
  nlohmann::ordered_json facts = nlohmann::ordered_json::object();
  facts["extensionEnabled"] = lastStatus_ && lastStatus_->extensionEnabled;
  facts["rulesVersion"] = optionalText(lastStatus_ ? lastStatus_->rulesVersion : std::nullopt);
  // rulesCount is null, not 0, before the first status, unlike the status's own default.
  facts["rulesCount"] = lastStatus_ ? nlohmann::ordered_json(lastStatus_->rulesCount) : nlohmann::ordered_json();
  facts["rulesTier"] = optionalText(lastStatus_ ? lastStatus_->rulesTier : std::nullopt);
  return facts;
}

QCoro::Task<AdBlockerPlatformStatus> AdBlockerRepo::enable() {
  const AdBlockerPlatformStatus status =
      co_await enableCall_.run([this] { return invoke(QStringLiteral("enable")); });
  co_return status;
}

QCoro::Task<AdBlockerPlatformStatus> AdBlockerRepo::disable() {
  // Unlike enable, disable and getStatus start a new host call every time.
  const AdBlockerPlatformStatus status = co_await invoke(QStringLiteral("disable"));
  co_return status;
}

QCoro::Task<AdBlockerPlatformStatus> AdBlockerRepo::getStatus() {
  const AdBlockerPlatformStatus status = co_await invoke(QStringLiteral("getStatus"));
  co_return status;
}

QCoro::Task<AdBlockerPlatformStatus> AdBlockerRepo::updateRules(bool force) {
  // A forced update does not settle for an unforced one's answer: the host may have kept
  // rules it thought current.
  while (force && updateRulesCall_.isRunning() && !pendingUpdateForced_) {
    try {
      co_await updateRulesCall_.run([this] { return invoke(QStringLiteral("updateRules")); });
    } catch (...) {
      // Its own callers hear of it; this update asks the host anew.
    }
  }
  // An unforced call joins any pending update; a forced call reaches this point only when nothing
  // is pending or the pending update is forced.
  const AdBlockerPlatformStatus status = co_await updateRulesCall_.run([this, force] {
    // Set only when a new call starts, so the flag describes the pending call. A stale value after
    // completion is harmless because the loop checks isRunning first.
    pendingUpdateForced_ = force;
    return invoke(QStringLiteral("updateRules"), EncodableMap{{"force", force}});
  });
  co_return status;
}

QCoro::Task<AdBlockerPlatformStatus> AdBlockerRepo::invoke(QString method, EncodableValue arguments) {
  EncodableValue answer;
  try {
    // Only the two channel exceptions are mapped; any other failure propagates unchanged.
    answer = co_await channel_.invokeMethod(std::move(method), std::move(arguments));
  } catch (const platform::PlatformException& e) {
    throw AdBlockerException(e.code(), e.message());
  } catch (const platform::MissingPluginException&) {
    throw AdBlockerException(QString::fromLatin1(AdBlockerException::unsupportedCode));
  }
  // A null answer is read as an empty map, which gives a status of all defaults.
  if (!answer.isNull() && !answer.holds<EncodableMap>()) {
    throw std::invalid_argument("The host's ad-blocker status is not a map");
  }
  const AdBlockerPlatformStatus status =
      AdBlockerPlatformStatus::fromMap(answer.isNull() ? EncodableMap() : answer.get<EncodableMap>());
  lastStatus_ = status;
  updateScore();
  co_return status;
}

void AdBlockerRepo::onActivationFinished(const EncodableValue& arguments) {
  const auto* given = arguments.getIf<EncodableMap>();
  if (!given) throw std::invalid_argument("activationFinished takes a map");
  EncodableMap report = *given;
  const EncodableList attempts = attemptsOf(report);
  const qint64 attemptsCount = qint64(attempts.size());
  report.insert("attempts", attempts);
  report.insert("attemptsCount", attemptsCount);
  const nlohmann::ordered_json properties = platform::toJson(report);
  // Only a boolean true counts as success; an absent, false or other "ok" takes the failure path.
  if (report.value("ok") == EncodableValue(true)) {
    platform::trackEvent(QStringLiteral("AdBlockerRulesActivated"), properties);
    emit rulesActivationFinished(true);
    return;
  }
  emit rulesActivationFinished(false);
  const EncodableValue errorMessage = report.value("errorMessage");
  const auto* message = errorMessage.getIf<QString>();
  // An absent or non-text errorMessage leaves the exception without a message; the same properties
  // go with the crash report's event.
  captureExceptionWithEvent(
      std::make_exception_ptr(AdBlockerException(QString::fromLatin1(AdBlockerException::rulesLoadFailedCode),
                                                 message ? std::optional<QString>(*message) : std::nullopt)),
      QStringLiteral("AdBlockerRulesActivationFailed"), properties, platform::currentStackTrace());
}

}  // namespace kestrix::core

/*
 * Answers the App's ad-blocker method calls on the host. It keeps in memory whether the extension
 * is enabled, whether blocking is on and which rules were last loaded. Each call goes through
 * answer(), which checks the preconditions, writes the blocking or inert list through load() and
 * replies with status(). load() queues the activationFinished report on the event loop, so it
 * reaches the App after the reply.
 */
#include "platform/ad_blocker/simulated_ad_blocker.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QTimer>
#include <QVariant>
#include <exception>
#include <utility>

#include "platform/ad_blocker/ad_blocker_channel.h"
#include "platform/async/detach.h"
#include "platform/channels/encodable_conversions.h"
#include "platform/channels/encodable_value.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/private_file.h"

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcSimulatedAdBlocker, "kestrix.platform.adblocker")

const QString kExtensionEnabledKey = QStringLiteral("extensionEnabled");

// The switch kept in `settingsFile`, or the profile's when there is none (or it cannot be read).
bool keptSwitch(const QString& settingsFile, bool fromProfile) {
  // With no settings file the profile decides. With one, a missing file, a file without a boolean
  // switch or a read error all fall back to the profile; the last two also log a warning.
  if (settingsFile.isEmpty()) return fromProfile;
  try {
    const std::optional<QJsonObject> kept = readJsonObjectFile(settingsFile, QStringLiteral("the Safari settings"));
    const QJsonValue value = kept ? kept->value(kExtensionEnabledKey) : QJsonValue();
    if (value.isBool()) return value.toBool();
    if (kept) qCWarning(lcSimulatedAdBlocker) << "The Safari settings in" << settingsFile << "hold no switch; the profile's applies";
  } catch (const std::exception& e) {
    qCWarning(lcSimulatedAdBlocker) << e.what() << "; the profile's switch applies";
  }
  return fromProfile;
}

}  // namespace

SimulatedAdBlocker::SimulatedAdBlocker(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                       AdBlockerDeviceProfile profile, SharedRuleFile ruleFile,
                                       AdBlockerRuleSource source, Clock& clock, QString settingsFile)
    : channel_(hostMessenger, adBlockerChannelName(applicationIdentifier)),
      ruleFile_(std::move(ruleFile)),
      source_(std::move(source)),
      clock_(clock),
      settingsFile_(std::move(settingsFile)),
      extensionEnabled_(keptSwitch(settingsFile_, profile.extensionEnabled)) {
  // The handler captures this; the destructor clears it so no later call reaches a destroyed
  // object.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

SimulatedAdBlocker::~SimulatedAdBlocker() { channel_.setMethodCallHandler({}); }

void SimulatedAdBlocker::setExtensionEnabled(bool enabled) {
  // The file is written before the switch changes in memory, so a failed write throws and leaves
  // extensionEnabled_ as it was.
  if (!settingsFile_.isEmpty()) {
    writePrivateFile(settingsFile_, QJsonDocument(QJsonObject{{kExtensionEnabledKey, enabled}}).toJson(QJsonDocument::Compact));
  }
  extensionEnabled_ = enabled;
}

EncodableMap SimulatedAdBlocker::status() const {
  // rulesCount is 0 until a blocking load, and the other rule keys appear only while loaded_ is
  // set; disable resets it.
  EncodableMap map{{"extensionEnabled", extensionEnabled_}, {"rulesCount", loaded_ ? loaded_->count : 0}};
  if (loaded_) {
    map.insert("rulesVersion", loaded_->version);
    map.insert("rulesUpdatedAt", loaded_->updatedAt.toMSecsSinceEpoch());
    map.insert("rulesTier", loaded_->tier);
  }
  return map;
}

QJsonObject SimulatedAdBlocker::statusJson() const {
  QJsonObject json = QJsonObject::fromVariantMap(toQVariant(status()).toMap());
  // switchedOn and ruleFile are added only to this JSON view, never to the map sent to the App.
  json.insert("switchedOn", switchedOn_);
  json.insert("ruleFile", ruleFile_.path());
  return json;
}

EncodableValue SimulatedAdBlocker::answer(const MethodCall& call) {
  // getStatus answers without checks or writes.
  if (call.method == QLatin1String("getStatus")) return status();
  if (call.method == QLatin1String("enable")) {
    requireExtension();
    load(true);
  } else if (call.method == QLatin1String("disable")) {
    // disable has no precondition: it writes the inert list even while the extension is off.
    load(false);
  } else if (call.method == QLatin1String("updateRules")) {
    const auto* arguments = call.arguments.getIf<EncodableMap>();
    const EncodableValue force = arguments ? arguments->value("force") : EncodableValue();
    // A missing or null "force" counts as false; any other non-boolean is rejected before the
    // remaining checks.
    if (!force.isNull() && !force.holds<bool>()) {
      throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("\"force\" is a boolean"));
    }
    requireExtension();
    if (!switchedOn_) throw PlatformException(QStringLiteral("ad_blocker_off"), QStringLiteral("The ad blocker is off"));
    // Rules are current when the last blocking load used the source's version. With "3" loaded and
    // source "3", nothing is written unless force is true; with source "4", the rules are
    // reloaded.
    const bool current = loaded_ && loaded_->version == source_.version();
    if (!current || force == EncodableValue(true)) load(true);
  } else {
    // Unknown methods raise MissingPluginException, carrying the method and the channel name.
    throw MissingPluginException(call.method, channel_.name());
  }
  return status();
}

void SimulatedAdBlocker::requireExtension() const {
  if (!extensionEnabled_) {
    throw PlatformException(QStringLiteral("extension_disabled"),
                            QStringLiteral("The content-blocker extension is off in Safari's settings"));
  }
}

void SimulatedAdBlocker::load(bool blocking) {
  try {
    // A failed write turns into a rules_write_failed error and leaves switchedOn_ and loaded_
    // unchanged.
    ruleFile_.write(blocking ? source_.blockingRules() : AdBlockerRuleSource::inertRules());
  } catch (const std::exception& e) {
    throw PlatformException(QStringLiteral("rules_write_failed"), QString::fromUtf8(e.what()));
  }
  switchedOn_ = blocking;
  if (blocking) {
    // updatedAt comes from the injected clock_, not from the system time directly.
    loaded_ = LoadedRules{source_.version(), source_.tier(), clock_.now(), source_.ruleCount()};
  } else {
    loaded_.reset();
  }
  // The browser reloads the blocker after the call has been answered.
  QTimer::singleShot(0, &context_, [this] {
    // ok is always true here, because this line runs only after the write above succeeded.
    detach(sendActivationFinished(true), QStringLiteral("ad-blocker activation report"));
  });
}

QCoro::Task<> SimulatedAdBlocker::sendActivationFinished(bool ok, std::optional<QString> errorMessage) {
  EncodableMap report{{"ok", ok},
                      {"attempts", EncodableList{EncodableMap{{"attempt", 1}, {"ok", ok}}}},
                      {"rulesCount", loaded_ ? loaded_->count : 0}};
  // errorMessage is added only when one is given; after a disable, rulesCount is 0 because loaded_
  // was reset.
  if (errorMessage) report.insert("errorMessage", *errorMessage);
  co_await channel_.invokeMethod(QStringLiteral("activationFinished"), report);
}

}  // namespace kestrix::platform

/*
 * Computes the ad blocker's state transitions as new values. copyWith() merges a partial change,
 * and from() rebuilds the state from a host report. withRulesLoaded() adds the outcome of loading
 * rules. toJson() and fromJson() keep the wish alone across restarts. The displayed status always
 * comes from statusOf(), in a fixed order of precedence.
 */
#include "kestrix_mobile/ad_blocker/ad_blocker_state.h"

#include <stdexcept>

namespace kestrix::mobile {

AdBlockerState AdBlockerState::copyWith(Changes changes) const {
  AdBlockerState next = *this;
  next.extensionEnabled = changes.extensionEnabled.value_or(extensionEnabled);
  next.isBusy = changes.isBusy.value_or(isBusy);
  next.isEnabled = changes.isEnabled.value_or(isEnabled);
  next.isUpdatingRules = changes.isUpdatingRules.value_or(isUpdatingRules);
  // Unlike the other fields, lastErrorCode takes the change's value as given and does not fall
  // back to the current one.
  next.lastErrorCode = std::move(changes.lastErrorCode);
  next.status = changes.status.value_or(status);
  return next;
}

namespace {

AdBlockerStatus statusOf(bool wished, bool extensionEnabled, bool rulesRejected) {
  // The wish comes first, then the extension, then the rules: wished with the extension off and
  // rules rejected gives extensionOff.
  if (!wished) return AdBlockerStatus::disabled;
  if (!extensionEnabled) return AdBlockerStatus::extensionOff;
  return rulesRejected ? AdBlockerStatus::rulesFailed : AdBlockerStatus::enabled;
}

}  // namespace

AdBlockerState AdBlockerState::from(const core::AdBlockerPlatformStatus& platformStatus) const {
  // Starting from a new state resets isBusy, isUpdatingRules and lastErrorCode to their defaults;
  // only the wish and rule rejection carry over.
  AdBlockerState next;
  next.isEnabled = isEnabled;
  next.rulesRejected = isEnabled && rulesRejected;
  next.status = statusOf(isEnabled, platformStatus.extensionEnabled, next.rulesRejected);
  next.extensionEnabled = platformStatus.extensionEnabled;
  next.rulesVersion = platformStatus.rulesVersion;
  next.rulesUpdatedAt = platformStatus.rulesUpdatedAt;
  next.rulesCount = platformStatus.rulesCount;
  return next;
}

AdBlockerState AdBlockerState::withRulesLoaded(bool loaded) const {
  AdBlockerState next = *this;
  next.rulesRejected = isEnabled && !loaded;
  // Only the two statuses that depend on the rules are recomputed; disabled, extensionOff and
  // error stay as they are.
  if (status == AdBlockerStatus::enabled || status == AdBlockerStatus::rulesFailed) {
    next.status = statusOf(isEnabled, extensionEnabled, next.rulesRejected);
  }
  return next;
}

QJsonObject AdBlockerState::toJson() const { return {{QStringLiteral("isEnabled"), isEnabled}}; }

AdBlockerState AdBlockerState::fromJson(const QJsonObject& json) {
  const QJsonValue wish = json.value(QStringLiteral("isEnabled"));
  // A missing key is accepted as no wish; a value of another type throws.
  if (!wish.isUndefined() && !wish.isBool()) throw std::invalid_argument("\"isEnabled\" is not a boolean");
  AdBlockerState state;
  state.isEnabled = wish.toBool(false);
  // A restored wish shows extensionOff until the first host report replaces it.
  state.status = state.isEnabled ? AdBlockerStatus::extensionOff : AdBlockerStatus::disabled;
  return state;
}

}  // namespace kestrix::mobile

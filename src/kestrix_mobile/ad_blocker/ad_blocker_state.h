#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "kestrix_core/ad_blocker/ad_blocker_platform_status.h"

namespace kestrix::mobile {

// What the ad-blocker screens show.
enum class AdBlockerStatus {
  disabled,      // the user does not want ad blocking
  enabled,       // wanted, and the browser's extension is on
  extensionOff,  // wanted, but the browser's extension is off
  error,         // the last switch failed
  rulesFailed,   // wanted and switched on, but the browser refused the last rules
};

// The state of AdBlockerCubit. Only the user's wish is persisted: {"isEnabled": bool}.
struct AdBlockerState {
  bool isEnabled = false;
  AdBlockerStatus status = AdBlockerStatus::disabled;
  bool extensionEnabled = false;
  std::optional<QString> rulesVersion;
  std::optional<QDateTime> rulesUpdatedAt;
  qint64 rulesCount = 0;
  // A switch is running.
  bool isBusy = false;
  // A rule update the user asked for is running.
  bool isUpdatingRules = false;
  std::optional<QString> lastErrorCode;
  // The host's last report on loading the rules said the browser refused them; cleared by a
  // report that they loaded and by switching off.
  bool rulesRejected = false;

  // Fields not given keep their value, except lastErrorCode, which is cleared.
  struct Changes {
    std::optional<bool> extensionEnabled;
    std::optional<bool> isBusy;
    std::optional<bool> isEnabled;
    std::optional<bool> isUpdatingRules;
    std::optional<QString> lastErrorCode;
    std::optional<AdBlockerStatus> status;
  };
  AdBlockerState copyWith(Changes changes) const;

  // The state a host status gives under this wish: the status from the wish and the
  // extension, the rule facts from the host, nothing running, no error.
  // Rules the browser refused stay so until the host reports otherwise.
  AdBlockerState from(const core::AdBlockerPlatformStatus& platformStatus) const;
  // The state after the host's report on loading the rules.
  AdBlockerState withRulesLoaded(bool loaded) const;

  bool operator==(const AdBlockerState&) const = default;

  QJsonObject toJson() const;
  // The wish from "isEnabled" (absent: false); a wished-on blocker starts as extensionOff
  // until the host has been asked. A value of another kind throws.
  static AdBlockerState fromJson(const QJsonObject& json);
};

}  // namespace kestrix::mobile

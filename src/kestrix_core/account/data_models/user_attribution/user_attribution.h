#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include "kestrix_core/account/account_remote_flags.h"
#include "kestrix_core/account/data_models/user_attribution/install_source.h"
#include "kestrix_core/account/data_models/user_attribution/user_attribution_type.h"
#include "platform/storage/record_store.h"

namespace kestrix::core {

// What is known about where this install came from, kept for the whole process (all
// static). Sources: the attribution SDK's conversion data (appsflyer), the
// install-identification service (identifyUser, asked once per launch until the install is
// reported), an install-referrer entry (referrer) and a geo-matching entry (geoMatching,
// only ever read). Each source is stored as a map under its name in the data box; the
// state box remembers whether the install was reported to analytics.
//
// A stored value that should be text and is not counts as absent and is reported once per
// key; it never makes an operation fail. Every other failure is reported and swallowed,
// except that initialize() raises when a box cannot be opened even after recreation, and
// every reading operation throws std::logic_error before initialize().
class UserAttribution {
 public:
  static const QString kDataBoxName;
  static const QString kStateBoxName;
  static const QString kInstallReportedKey;  // "install-already-reported"
  static constexpr char kAttributionVersion[] = "1.0.0";

  // Keeps `flags` (nothing: the remote configuration is not set), asks `installSource`
  // (a debug or test-distribution install is not production; a failed query is reported
  // as "InstallReferrerFailed"), then opens the state box and the data box in `store`.
  static QCoro::Task<> initialize(platform::RecordStore& store,
                                  std::optional<AccountRemoteFlags> flags,
                                  InstallSourceQuery installSource = buildInstallSource);
  // Forgets the boxes and the configuration (the boxes stay open in the store).
  static void close();

  // Unless the install is already reported, starts storing the identification service's
  // answer as identifyUser and an empty map as referrer, and returns without waiting.
  static void attribute();
  // Stores the attribution SDK's conversion data (a JSON object) as appsflyer, then runs
  // the report check.
  static QCoro::Task<> setAppsflyerAttr(nlohmann::ordered_json conversionData);

  static bool isInstallReported();
  // appsflyer "sid"; else, with can_use_gm_service, geoMatching userData.distinctId; else,
  // with can_use_identify_service, identifyUser userData.distinctId.
  static std::optional<QString> getSid();
  static bool isAttributed();
  static bool isOrganic() { return !isAttributed(); }
  static std::optional<QString> getMediaSource();
  static std::optional<QString> getIteration();
  // The first valid e-mail address found in the sources.
  static std::optional<QString> getEmail();

 private:
  static QCoro::Task<> setAttr(UserAttributionType type,
                               QCoro::Task<std::optional<QVariantMap>> pending);
  static QCoro::Task<std::optional<QVariantMap>> resolveIdentifyUserAttr();
  static QCoro::Task<> onAttributionReceived();
};

}  // namespace kestrix::core

/*
 * Builds the ad blocker's stack for tests. A record store and a repository sit on the app side of
 * an in-process messenger pair, and a scripted host on the other side answers through answer(). A
 * lifecycle broadcast and a snapshot store serve the state holder. The fake clock is shared by the
 * store, the repository and any test that advances it. Tests set extensionOn, rules and failure
 * first, then call makeCubit(), which stores the snapshot before the holder is built.
 */
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "kestrix_core/ad_blocker/ad_blocker_host_script.h"
#include "kestrix_core/ad_blocker/ad_blocker_repo.h"
#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "kestrix_mobile/ad_blocker/ad_blocker_cubit.h"
#include "platform/async/broadcast.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/platform_exception.h"
#include "platform/lifecycle/app_lifecycle_state.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/storage/record_store.h"

// The ad blocker over a scripted phone: Safari's extension is `extensionOn`; "enable" loads
// 52 rules (or fails with "extension_disabled" while the extension is off), "disable" drops
// them, "updateRules" loads them again; with `failure` set every call but "getStatus" fails
// with that code. The state holder is made by makeCubit(), with the snapshot given.
struct AdBlockerFixture {
  // Reported as rulesUpdatedAt whenever rules are loaded; tests only check that some updated text
  // comes out of it.
  static constexpr qint64 kRulesUpdatedAt = Q_INT64_C(1797292800000);

  kestrix::platform::FakeClock clock;
  kestrix::platform::RecordStore store{clock};
  kestrix::platform::LocalMessengerPair pair;
  AdBlockerHostScript host{pair.hostSide(), QStringLiteral("app.kestrix.test")};
  std::unique_ptr<kestrix::core::AdBlockerRepo> repo;
  kestrix::platform::Broadcast<kestrix::platform::AppLifecycleState> lifecycle;
  kestrix::platform::InMemorySnapshotStore snapshots;
  std::unique_ptr<kestrix::mobile::AdBlockerCubit> cubit;

  bool extensionOn = false;
  // Rule count the status reports; a test may preset it to stand for rules left from an earlier
  // load.
  qint64 rules = 0;
  std::optional<QString> failure;

  AdBlockerFixture() {
    // Registered before the repository below opens its settings box from the store.
    store.registerAdapter(std::make_shared<kestrix::core::BaseDashboardSettingsAdapter>());
    repo = std::make_unique<kestrix::core::AdBlockerRepo>(
        pair.appSide(), QStringLiteral("app.kestrix.test"),
        store.openMemoryBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")), clock);
    // Every call the host receives goes to answer() by method name alone; its arguments are not
    // looked at.
    host.answer = [this](const kestrix::platform::MethodCall& call) { return answer(call.method); };
  }

  kestrix::mobile::AdBlockerCubit& makeCubit(const char* snapshot = nullptr) {
    // Waits until the snapshot is stored, under the key tests later read the holder's wish back
    // from.
    if (snapshot) QCoro::waitFor(snapshots.write(QStringLiteral("AdBlockerCubit"), QString::fromUtf8(snapshot)));
    // Calling makeCubit() again replaces and destroys the previous holder.
    cubit = std::make_unique<kestrix::mobile::AdBlockerCubit>(*repo, lifecycle, &snapshots);
    return *cubit;
  }

  kestrix::platform::EncodableValue answer(const QString& method) {
    using kestrix::platform::PlatformException;
    if (method != QLatin1String("getStatus")) {
      // Checked before the method, so with failure set even "disable" fails and rules stay as they
      // were.
      if (failure) throw PlatformException(*failure);
      if (method == QLatin1String("disable")) {
        rules = 0;
      } else if (!extensionOn) {
        throw PlatformException(QStringLiteral("extension_disabled"));
      } else {
        rules = 52;
      }
    }
    kestrix::platform::EncodableMap status{{"extensionEnabled", extensionOn}, {"rulesCount", rules}};
    // Version and update time appear only with rules, so after "disable" the status carries just
    // extensionEnabled and a rulesCount of 0.
    if (rules > 0) {
      status.insert("rulesVersion", "2026.12.1");
      status.insert("rulesUpdatedAt", kRulesUpdatedAt);
    }
    return status;
  }
};

#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include "kestrix_core/common/base_dashboard_settings.h"
#include "kestrix_core/common/feature_type.h"
#include "platform/async/clock.h"
#include "platform/storage/box.h"

namespace kestrix::core {

// Base of every feature repository: the feature's score stream, its last-scan date in the
// shared box "repos_settings_key" (keyed by the feature's title) and its facts for the
// dashboard's analytics. Lives on the UI thread.
//
// The score stream is the signal scoreUpdated(), a broadcast: listen with listenScore()
// (or connect with Qt::QueuedConnection) so that values arrive after updateScore() has
// returned; a value announced while nobody listens is lost.
class BaseDashboardRepo : public QObject {
  Q_OBJECT

 public:
  // The second announcement of the score after a scan.
  static constexpr std::chrono::milliseconds kRescanScoreDelay = std::chrono::hours(72);

  BaseDashboardRepo(platform::Box<BaseDashboardSettings> settingsBox,
                    platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  virtual FeatureType featureType() const = 0;
  // The feature's current score, 0 to 100. Never throws: the dashboard's screens read it in
  // their bindings and the score stream's listeners in slots, where an exception ends the
  // App; a feature that cannot look answers a score that is no verdict.
  virtual double getScore() const = 0;
  // The feature's facts (counts, flags): a JSON object, null for a fact it cannot tell.
  // Never throws, as getScore().
  virtual nlohmann::ordered_json getAdditionalChatData() const = 0;

  // Records now as the last-scan date (waits for the write; a failed write ends the scan
  // there), starts a one-shot timer that calls updateScore() in kRescanScoreDelay (it
  // dies with the repository), then calls updateScore().
  virtual QCoro::Task<> scan();
  // {title: getAdditionalChatData()}.
  virtual nlohmann::ordered_json getGeneralChatInfo() const;

  // Announces getScore() on the score stream.
  void updateScore();
  std::optional<QDateTime> getLastScanDate() const;
  // 100 minus featureWeight().
  double getFinishedScore() const;
  double featureWeight() const;

  // Delivers every later score to `onScore`, queued on `context`'s thread, until `context`
  // or the repository is destroyed.
  QMetaObject::Connection listenScore(QObject* context, std::function<void(double)> onScore);

 signals:
  void scoreUpdated(double score);

 protected:
  const platform::Box<BaseDashboardSettings>& settingsBox() const { return settingsBox_; }
  platform::Clock& clock() const { return clock_; }

 private:
  // The feature's record, or a new empty one (not stored).
  BaseDashboardSettings readSettings() const;
  QCoro::Task<> storeSettings(BaseDashboardSettings settings);

  platform::Box<BaseDashboardSettings> settingsBox_;
  platform::Clock& clock_;
};

}  // namespace kestrix::core

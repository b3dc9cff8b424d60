#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_mobile/manuals/area.h"
#include "kestrix_mobile/manuals/manuals_settings.h"
#include "kestrix_mobile/manuals/recommendations_provider.h"
#include "platform/storage/box.h"

namespace kestrix::core {
class AccountRepository;
}
namespace kestrix::platform {
class RecordStore;
}

namespace kestrix::mobile {

// The setup guides' repository: the areas of the App's language and, per signed-in account,
// which recommendations are marked done. Completion is derived from the marks at every
// question; the score is 55 until every area is finished. Lives on the UI thread.
class AntiSpySetupRepo final : public core::BaseDashboardRepo {
  Q_OBJECT

 public:
  static inline const QString kBoxName = QStringLiteral("manualsBoxKey_v2");
  static inline const QString kKeyPrefix = QStringLiteral("manualsKey_");
  static constexpr double kUnfinishedScore = 55.0;

  // Opens the progress box (an unreadable one is set aside and opened empty) and reads the
  // guides of `languageCode`.
  static QCoro::Task<std::unique_ptr<AntiSpySetupRepo>> create(
      core::AccountRepository& accounts, platform::RecordStore& store,
      platform::Box<core::BaseDashboardSettings> settingsBox, std::optional<QString> languageCode,
      RecommendationsProvider::AssetReader readAsset = &RecommendationsProvider::readResource);

  AntiSpySetupRepo(core::AccountRepository& accounts, platform::Box<core::BaseDashboardSettings> settingsBox,
                   platform::Box<ManualsSettings> progressBox, RecommendationsProvider provider, QList<Area> areas);

  core::FeatureType featureType() const override { return core::FeatureType::antiSpySetup; }
  double getScore() const override;
  // {"total": all recommendations, "finished": those marked done}.
  nlohmann::ordered_json getAdditionalChatData() const override;

  // A copy of the current areas.
  QList<Area> getAreas() const { return areas_; }
  // Reads the guides of `languageCode` and puts them in place of the current areas (which
  // stay when the reading fails). The file is read within the call, so reloads finish in
  // the order they were asked and the newest language is the one that stays. Reports no
  // score.
  QCoro::Task<> refreshAreas(std::optional<QString> languageCode);

  bool isRecommendationFinished(const Recommendation& recommendation) const;
  // An area without recommendations counts as finished.
  bool isAreaFinished(const Area& area) const;
  // Every area finished (true without areas).
  bool areAllAreasFinished() const;
  // Marks the recommendation done for the signed-in account, then reports the score.
  QCoro::Task<> setFinished(const Recommendation& recommendation);
  // Removes every mark of the recommendation, then reports the score.
  QCoro::Task<> undo(const Recommendation& recommendation);

  QList<Recommendation> getTotalRecommendations() const;
  int getFinishedRecommendationsCount() const;
  int getFinishedAreasCount() const;
  int recommendationsFinishedLength(const Area& area) const;

 private:
  // The key of whoever is signed in now.
  QString currentKey() const;
  ManualsSettings currentSettings() const;
  // How many of the area's recommendations are among `finished` (one reading of the marks).
  static int countFinished(const Area& area, const QList<qint64>& finished);
  QCoro::Task<> store(ManualsSettings settings);

  core::AccountRepository& accounts_;
  platform::Box<ManualsSettings> progressBox_;
  RecommendationsProvider provider_;
  QList<Area> areas_;
};

}  // namespace kestrix::mobile

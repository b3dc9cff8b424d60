/*
 * Keeps the guides' areas in memory and each account's marks in a persistent box, and works out
 * every completion figure from those marks on each call. create opens the box and loads the areas
 * before it builds the repository, so a built one always has both. Every read goes through
 * currentSettings, which fetches the record under the signed-in account's key. setFinished and
 * undo edit a copy of that record, store it, then report the score through the base class.
 */
#include "kestrix_mobile/manuals/anti_spy_setup_repo.h"

#include <algorithm>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "platform/storage/record_store.h"

namespace kestrix::mobile {
namespace {

// The guides are always picked for this one kind of device; RecommendationsProvider::selectAreas
// matches it against the guide sets.
DeviceDescription thisDevice() { return {QStringLiteral("ios"), QStringLiteral("iphone")}; }

}  // namespace

QCoro::Task<std::unique_ptr<AntiSpySetupRepo>> AntiSpySetupRepo::create(
    core::AccountRepository& accounts, platform::RecordStore& store,
    platform::Box<core::BaseDashboardSettings> settingsBox, std::optional<QString> languageCode,
    RecommendationsProvider::AssetReader readAsset) {
  platform::Box<ManualsSettings> progressBox = co_await core::openBoxAndRecreateIfNeed<ManualsSettings>(store, kBoxName);
  RecommendationsProvider provider(thisDevice(), std::move(readAsset));
  // An error while reading the default guide file leaves create, so no repository is built without
  // areas.
  QList<Area> areas = co_await provider.getAreas(languageCode);
  co_return std::make_unique<AntiSpySetupRepo>(accounts, std::move(settingsBox), std::move(progressBox),
                                               std::move(provider), std::move(areas));
}

AntiSpySetupRepo::AntiSpySetupRepo(core::AccountRepository& accounts,
                                   platform::Box<core::BaseDashboardSettings> settingsBox,
                                   platform::Box<ManualsSettings> progressBox, RecommendationsProvider provider,
                                   QList<Area> areas)
    : BaseDashboardRepo(std::move(settingsBox)),
      accounts_(accounts),
      progressBox_(std::move(progressBox)),
      provider_(std::move(provider)),
      areas_(std::move(areas)) {}

// Partial progress does not move the score: with 9 of 10 recommendations marked it is still
// kUnfinishedScore.
double AntiSpySetupRepo::getScore() const { return areAllAreasFinished() ? getFinishedScore() : kUnfinishedScore; }

nlohmann::ordered_json AntiSpySetupRepo::getAdditionalChatData() const {
  // Both counts go area by area, so a recommendation listed in two areas counts twice. For
  // example, areas of 3 and 2 recommendations with two of the first marked give total 5 and
  // finished 2.
  return {{"total", getTotalRecommendations().size()}, {"finished", getFinishedRecommendationsCount()}};
}

QCoro::Task<> AntiSpySetupRepo::refreshAreas(std::optional<QString> languageCode) {
  QList<Area> areas = co_await provider_.getAreas(std::move(languageCode));
  // The assignment runs after the await, so calls made while the read is running still see the old
  // areas.
  areas_ = std::move(areas);
}

bool AntiSpySetupRepo::isRecommendationFinished(const Recommendation& recommendation) const {
  // The box is read on every call and no copy of the marks is kept, so a change of account shows
  // at once.
  return currentSettings().finishedRecommendationIds.contains(recommendation.id);
}

bool AntiSpySetupRepo::isAreaFinished(const Area& area) const {
  // The marks are read once for the whole area rather than once per recommendation.
  const QList<qint64> finished = currentSettings().finishedRecommendationIds;
  return std::all_of(area.recommendations.begin(), area.recommendations.end(),
                     [&finished](const Recommendation& r) { return finished.contains(r.id); });
}

bool AntiSpySetupRepo::areAllAreasFinished() const {
  return std::all_of(areas_.begin(), areas_.end(), [this](const Area& area) { return isAreaFinished(area); });
}

QCoro::Task<> AntiSpySetupRepo::setFinished(const Recommendation& recommendation) {
  ManualsSettings settings = currentSettings();
  // An id that is already present is not checked for, so marking twice stores it twice; undo
  // removes every copy.
  settings.finishedRecommendationIds.append(recommendation.id);
  co_await store(std::move(settings));
  // The score is reported only after the store finishes, so it reflects the new marks.
  updateScore();
}

QCoro::Task<> AntiSpySetupRepo::undo(const Recommendation& recommendation) {
  ManualsSettings settings = currentSettings();
  settings.finishedRecommendationIds.removeAll(recommendation.id);
  co_await store(std::move(settings));
  updateScore();
}

QList<Recommendation> AntiSpySetupRepo::getTotalRecommendations() const {
  QList<Recommendation> all;
  // Areas are joined in order, and a recommendation repeated in several areas is kept once per
  // area.
  for (const Area& area : areas_) all.append(area.recommendations);
  return all;
}

int AntiSpySetupRepo::getFinishedRecommendationsCount() const {
  const QList<qint64> finished = currentSettings().finishedRecommendationIds;
  int count = 0;
  // Marks whose id is in no current area, such as ones left from other guides, are not counted.
  for (const Area& area : areas_) count += countFinished(area, finished);
  return count;
}

int AntiSpySetupRepo::getFinishedAreasCount() const {
  return int(std::count_if(areas_.begin(), areas_.end(), [this](const Area& area) { return isAreaFinished(area); }));
}

int AntiSpySetupRepo::recommendationsFinishedLength(const Area& area) const {
  return countFinished(area, currentSettings().finishedRecommendationIds);
}

int AntiSpySetupRepo::countFinished(const Area& area, const QList<qint64>& finished) {
  return int(std::count_if(area.recommendations.begin(), area.recommendations.end(),
                           [&finished](const Recommendation& r) { return finished.contains(r.id); }));
}

// Without an e-mail address the key is the prefix alone, so every signed-out session shares one
// record.
QString AntiSpySetupRepo::currentKey() const { return kKeyPrefix + accounts_.getEmail().value_or(QString()); }

ManualsSettings AntiSpySetupRepo::currentSettings() const {
  return progressBox_.get(currentKey()).value_or(ManualsSettings{});
}

QCoro::Task<> AntiSpySetupRepo::store(ManualsSettings settings) { co_await progressBox_.put(currentKey(), std::move(settings)); }

}  // namespace kestrix::mobile

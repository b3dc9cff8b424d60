#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/manuals/anti_spy_setup_repo.h"
#include "kestrix_mobile/manuals/areas_state.h"
#include "platform/state/cubit.h"

namespace kestrix::mobile {

class SettingsCubit;

// The guides' state holder: follows the App's language (a new language reloads the guides)
// and marks recommendations done or undone. Every change emits a new state. Made at
// start-up, lives for the process.
class AreasCubit final : public platform::Cubit<AreasState> {
  Q_OBJECT

 public:
  AreasCubit(AntiSpySetupRepo& repo, SettingsCubit& settings, QObject* parent = nullptr);

  // Reads the guides of `languageCode`, then emits.
  QCoro::Task<> reloadAreas(std::optional<QString> languageCode);
  // Undoes a finished recommendation (false) or marks it done (true), then emits.
  QCoro::Task<bool> markAsDone(Recommendation recommendation);

  bool isRecommendationFinished(const Recommendation& recommendation) const {
    return repo_.isRecommendationFinished(recommendation);
  }
  bool isAreaFinished(const Area& area) const { return repo_.isAreaFinished(area); }
  bool isAllDone() const { return repo_.areAllAreasFinished(); }
  AntiSpySetupRepo& repo() const { return repo_; }

  void close() override;

 private:
  void onSettingsChanged();

  AntiSpySetupRepo& repo_;
  SettingsCubit& settings_;
  QString localeCode_;
  QMetaObject::Connection settingsConnection_;
};

}  // namespace kestrix::mobile

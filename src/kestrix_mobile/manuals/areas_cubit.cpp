/*
 * Turns language changes and done/undone taps into repository calls, and emits a fieldless state
 * after each one so the screens rebuild from the repository.
 */
#include "kestrix_mobile/manuals/areas_cubit.h"

#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "platform/async/detach.h"

namespace kestrix::mobile {

AreasCubit::AreasCubit(AntiSpySetupRepo& repo, SettingsCubit& settings, QObject* parent)
    : Cubit(AreasState{}, parent), repo_(repo), settings_(settings), localeCode_(settings.localeCode()) {
  // AreasState has no fields, so all states compare equal. Equal states are allowed through
  // because each emit is the rebuild signal.
  setEmitsEqualStates(true);
  settingsConnection_ = connect(&settings_, &SettingsCubit::stateChanged, this, &AreasCubit::onSettingsChanged);
}

void AreasCubit::onSettingsChanged() {
  const QString code = settings_.localeCode();
  // Settings changes that keep the same language code start no reload.
  if (code == localeCode_) return;
  localeCode_ = code;
  detach(reloadAreas(code), QStringLiteral("AreasCubit.reloadAreas"));
}

QCoro::Task<> AreasCubit::reloadAreas(std::optional<QString> languageCode) {
  co_await repo_.refreshAreas(std::move(languageCode));
  // The cubit may be closed while the reload is running, so it emits only when it is still open.
  if (!isClosed()) emitState(AreasState{});
}

QCoro::Task<bool> AreasCubit::markAsDone(Recommendation recommendation) {
  // The current mark decides the direction, so a second tap on the same recommendation reverses
  // the first.
  if (repo_.isRecommendationFinished(recommendation)) {
    co_await repo_.undo(recommendation);
    emitState(AreasState{});
    co_return false;
  }
  co_await repo_.setFinished(recommendation);
  emitState(AreasState{});
  co_return true;
}

void AreasCubit::close() {
  // The connection is dropped before closing, so no language change can start a reload on a closed
  // cubit.
  disconnect(settingsConnection_);
  Cubit::close();
}

}  // namespace kestrix::mobile

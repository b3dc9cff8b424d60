#pragma once

#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_state.h"
#include "platform/state/cubit.h"
#include "platform/state/snapshot_store.h"

namespace kestrix::mobile {

// The unlock catcher tutorial's state holder, made afresh for every opening of the sheet with
// its variant's steps count; it remembers under "ScreenUnlockTutorialCubit" only whether the
// camera explanation's "Got it" was ever pressed.
class ScreenUnlockTutorialCubit : public platform::Cubit<ScreenUnlockTutorialState> {
  Q_OBJECT
  Q_PROPERTY(int stepsCount READ stepsCount CONSTANT)
  Q_PROPERTY(int stepIndex READ stepIndex NOTIFY stateChanged)
  Q_PROPERTY(bool isTutorialFinished READ isTutorialFinished NOTIFY stateChanged)

 public:
  static constexpr auto kStorageName = "ScreenUnlockTutorialCubit";
  static constexpr int kExplanationSteps = 4;
  static constexpr int kStepsWithCamera = 6;

  // Reads the stored flag (an unreadable snapshot leaves it false).
  ScreenUnlockTutorialCubit(int stepsCount, platform::SnapshotStore* store = nullptr, QObject* parent = nullptr);

  int stepsCount() const { return state().stepsCount; }
  int stepIndex() const { return state().stepIndex; }
  bool isTutorialFinished() const { return state().isTutorialFinished; }

  Q_INVOKABLE void nextPage();
  Q_INVOKABLE bool isLastStep() const { return state().stepIndex == state().stepsCount - 1; }
  Q_INVOKABLE void setTutorialFinished();
  // After an earlier completion, goes straight to the last step, the camera step of the
  // tutorial with the camera steps; the explanation alone (an information button's) has
  // none and stays on its first step.
  Q_INVOKABLE void setCameraStepIfNeed();

 protected:
  void onChange(const ScreenUnlockTutorialState& current, const ScreenUnlockTutorialState& next) override;

 private:
  platform::SnapshotStore* store_;
};

}  // namespace kestrix::mobile

#pragma once

#include <QJsonObject>
#include <optional>

namespace kestrix::mobile {

// Where the unlock catcher's tutorial stands. Only isTutorialFinished outlives a tutorial:
// the snapshot is {"isTutorialFinished": bool}, and reading it keeps the steps count and
// step of the state it is read into.
struct ScreenUnlockTutorialState {
  // 4 (the explanation) or 6 (with the camera-access steps); fixed when the tutorial opens.
  int stepsCount = 4;
  int stepIndex = 0;
  // "Got it" of the camera explanation was pressed at least once.
  bool isTutorialFinished = false;

  ScreenUnlockTutorialState copyWith(std::optional<bool> isTutorialFinished, std::optional<int> stepIndex = {}) const {
    return {stepsCount, stepIndex.value_or(this->stepIndex), isTutorialFinished.value_or(this->isTutorialFinished)};
  }

  bool operator==(const ScreenUnlockTutorialState&) const = default;

  QJsonObject toJson() const { return {{QStringLiteral("isTutorialFinished"), isTutorialFinished}}; }
};

}  // namespace kestrix::mobile

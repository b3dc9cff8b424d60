/*
 * Holds the tutorial's position and the persisted finished flag. The constructor falls back to the
 * global snapshot store and restores only isTutorialFinished from it, reporting any restore error
 * instead of throwing it. nextPage and setCameraStepIfNeed move the step. onChange writes a
 * snapshot in the background, and only when the finished flag flips.
 */
#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_cubit.h"

#include <QJsonDocument>
#include <stdexcept>

#include "platform/async/detach.h"

namespace kestrix::mobile {
namespace {

const QString kName = QString::fromLatin1(ScreenUnlockTutorialCubit::kStorageName);

}  // namespace

ScreenUnlockTutorialCubit::ScreenUnlockTutorialCubit(int stepsCount, platform::SnapshotStore* store, QObject* parent)
    : Cubit(ScreenUnlockTutorialState{stepsCount, 0, false}, parent),
      store_(store ? store : platform::SnapshotStore::global()) {
  // Without a store the flag could never be written, so construction fails at once.
  if (!store_) throw std::logic_error("No snapshot store for the unlock catcher's tutorial");
  try {
    if (const auto text = store_->read(kName)) {
      const QJsonValue finished = QJsonDocument::fromJson(text->toUtf8()).object().value(QStringLiteral("isTutorialFinished"));
      if (!finished.isBool()) throw std::runtime_error("Unreadable snapshot: no isTutorialFinished");
      restoreState(state().copyWith(finished.toBool()));
    }
  } catch (...) {
    reportDetachedFailure(std::current_exception(), QStringLiteral("snapshot restore of ") + kName);
  }
}

void ScreenUnlockTutorialCubit::nextPage() { emitState(state().copyWith(std::nullopt, state().stepIndex + 1)); }

void ScreenUnlockTutorialCubit::setTutorialFinished() { emitState(state().copyWith(true)); }

void ScreenUnlockTutorialCubit::setCameraStepIfNeed() {
  // With 6 steps this jumps to index 5, the last step; a 4-step tutorial never matches and keeps
  // its step.
  if (state().isTutorialFinished && state().stepsCount == kStepsWithCamera) emitState(state().copyWith(std::nullopt, state().stepsCount - 1));
}

void ScreenUnlockTutorialCubit::onChange(const ScreenUnlockTutorialState& current,
                                         const ScreenUnlockTutorialState& next) {
  // Step moves alone are not written, since the snapshot holds only the flag.
  if (current.isTutorialFinished == next.isTutorialFinished) return;
  const QString json = QString::fromUtf8(QJsonDocument(next.toJson()).toJson(QJsonDocument::Compact));
  detach(store_->write(kName, json), QStringLiteral("snapshot write of ") + kName);
}

}  // namespace kestrix::mobile

/*
 * Gives each AnimationSteps value a display name and maps it to its step texts.
 */
#include "shared_ui/scan_page/animation_steps.h"

#include "shared_ui/scan_page/feature_scan_steps.h"

namespace kestrix::shared_ui {

QString animationStepsName(AnimationSteps steps) {
  switch (steps) {
    case AnimationSteps::inAppOnboarding:
      return QStringLiteral("AnimationSteps.inAppOnboarding");
    case AnimationSteps::activationFlow:
      return QStringLiteral("AnimationSteps.activationFlow");
  }
  // Reached only for a value outside the enum's two members: an empty string.
  return {};
}

QStringList getAnimationSteps(const l10n::AppLocalizations& texts, AnimationSteps /*steps*/) {
  return inAppOnboardingScanningStepsIOS(texts);
}

}  // namespace kestrix::shared_ui

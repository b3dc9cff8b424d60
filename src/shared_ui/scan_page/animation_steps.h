#pragma once

#include <QString>
#include <QStringList>

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::shared_ui {

// Which set of scanning-step texts a scan animation shows.
enum class AnimationSteps { inAppOnboarding, activationFlow };

// "AnimationSteps." followed by the member's name.
QString animationStepsName(AnimationSteps steps);

// The scanning-step texts of `steps` in the catalogue's language: both sets are the
// onboarding's iOS steps (inAppOnboardingScanningStepsIOS).
QStringList getAnimationSteps(const l10n::AppLocalizations& texts, AnimationSteps steps);

}  // namespace kestrix::shared_ui

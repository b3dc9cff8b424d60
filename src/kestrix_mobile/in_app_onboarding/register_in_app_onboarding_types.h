#pragma once

namespace kestrix::mobile {

// Registers the module Kestrix.InAppOnboarding: the first-run onboarding's pages, the
// feature summary, the option selection and the InAppFeatures singleton.
void registerInAppOnboardingTypes();

}  // namespace kestrix::mobile

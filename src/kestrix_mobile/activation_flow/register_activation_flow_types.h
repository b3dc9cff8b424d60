#pragma once

namespace kestrix::mobile {

// Registers the module Kestrix.ActivationFlow: the walkthrough's pages, the scanning page,
// the support call-to-action page, their controllers and the ActivationFeatures singleton.
void registerActivationFlowTypes();

}  // namespace kestrix::mobile

#pragma once

namespace kestrix::mobile {

// Registers Kestrix.LoginFlow: the sign-in screens and widgets (QML), their view-models and
// the LoginFlowRules singleton.
void registerLoginFlowTypes();

}  // namespace kestrix::mobile

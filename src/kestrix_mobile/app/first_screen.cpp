/*
 * Maps an account status to the page and arguments that should be shown first. The resolver is
 * queried on every call, so the flags it returns are current at that moment.
 */
#include "kestrix_mobile/app/first_screen.h"

#include "kestrix_core/remote_config/flow_resolver.h"

namespace kestrix::mobile {

using core::AuthStatus;

FirstScreen firstScreenFor(AuthStatus status, const core::FlowResolver& resolver) {
  switch (status) {
    case AuthStatus::unauthenticated:
      // The onboarding flag is checked first, so when it is on it wins over the login page.
      if (resolver.needShowInAppOnboarding()) {
        return {"InAppOnboardingPage1", {{"isLoginButtonVisible", resolver.isLoginButtonVisible()}}};
      }
      return {"LoginRootPage",
              {{"isSignUp", resolver.isSignUp()},
               {"automaticallyImplyLeading", false},
               {"isSignUpFooterVisible", true}}};
    case AuthStatus::authenticating:
    case AuthStatus::deletingAccount:
      return {"ProgressView", {}};
    case AuthStatus::authenticated:
      if (resolver.needShowActivationFlow()) return {"ActivationFlowPage", {}};
      return {"DashboardRootPage", {}};
  }
  // This is reached only for a status value outside the four enum cases, and it falls back to the
  // progress view.
  return {"ProgressView", {}};
}

}  // namespace kestrix::mobile

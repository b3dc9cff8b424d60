#pragma once

#include <QString>
#include <QVariantMap>

#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"

namespace kestrix::core {
class FlowResolver;
}

namespace kestrix::mobile {

// The first screen for an account status: the page's name and its arguments.
struct FirstScreen {
  QString page;
  QVariantMap arguments;

  bool operator==(const FirstScreen&) const = default;
};

// Chooses the first screen, asking the resolver at this moment:
//   unauthenticated: "InAppOnboardingPage1" {isLoginButtonVisible} when the onboarding is on,
//                    else "LoginRootPage" {isSignUp, automaticallyImplyLeading: false,
//                    isSignUpFooterVisible: true};
//   authenticating, deletingAccount: "ProgressView";
//   authenticated: "ActivationFlowPage" until a full scan is recorded, else "DashboardRootPage".
FirstScreen firstScreenFor(core::AuthStatus status, const core::FlowResolver& resolver);

}  // namespace kestrix::mobile

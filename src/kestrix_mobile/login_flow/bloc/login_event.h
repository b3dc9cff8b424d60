/*
 * The sign-in flow's inputs as plain value structs gathered into one std::variant, so a handler
 * can dispatch on whichever alternative it holds (for instance with std::visit). Each struct
 * carries only what its step needs: an address for navigation, a code or password for checks, and
 * nothing for the resends and the sign-in/sign-up toggle.
 */
#pragma once

#include <QString>
#include <variant>

namespace kestrix::mobile {

// The events of the sign-in flow, sent by its screens.
struct NavigateToEnterCodeEvent { QString email; };
struct NavigateToLoginPasswordEvent { QString email; };
struct NavigateToInitialEvent { QString email; };
struct NavigateToForgotPasswordEvent { QString email; };
struct NavigateToForgotPasswordCodeEvent { QString email; };
struct LoginWithPasswordEvent { QString email; QString password; };
struct ValidateLoginCodeEvent { QString code; };
struct ValidateResetPasswordCodeEvent { QString code; };
// The reset code travels again with the new password, because the reset call takes both.
struct ResetPasswordEvent { QString password; QString code; };
struct ResendLoginCodeEvent {};
struct ResendResetPasswordCodeEvent {};
struct ToggleLoginSignUpEvent {};

using LoginEvent = std::variant<NavigateToEnterCodeEvent, NavigateToLoginPasswordEvent, NavigateToInitialEvent,
                                NavigateToForgotPasswordEvent, NavigateToForgotPasswordCodeEvent, LoginWithPasswordEvent,
                                ValidateLoginCodeEvent, ValidateResetPasswordCodeEvent, ResetPasswordEvent,
                                ResendLoginCodeEvent, ResendResetPasswordCodeEvent, ToggleLoginSignUpEvent>;

}  // namespace kestrix::mobile

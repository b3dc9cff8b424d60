#pragma once

namespace kestrix::shared_ui {

// Registers the e-mail entry's and the verification's C++ types under Kestrix.SharedUi:
// the enum `VerifyCodeState`, `EnterEmailController`, `VerifyCodeController`,
// `VerifyEmailPageController`, `ResendController` and `VerifyEmailModel` (not creatable).
void registerVerificationTypes();

}  // namespace kestrix::shared_ui

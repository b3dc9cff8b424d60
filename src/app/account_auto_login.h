/*
 * Adapts the account repository to the deep-link auto-login handler by forwarding the optional
 * code and returning the repository's result unchanged.
 */
#pragma once

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_mobile/deep_links/auto_login_handler.h"

namespace kestrix::app {

// Hands the deep-link command "auto-login-mobile" to the account repository.
class AccountAutoLogin final : public mobile::AutoLoginHandler {
 public:
  explicit AccountAutoLogin(core::AccountRepository& account) : account_(account) {}
  QCoro::Task<bool> handleAutoLogin(std::optional<QString> code) override {
    co_return co_await account_.handleAutoLogin(std::move(code));
  }

 private:
  // Held as a reference, so the repository must outlive this handler.
  core::AccountRepository& account_;
};

}  // namespace kestrix::app

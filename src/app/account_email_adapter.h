#pragma once

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_mobile/push_notifications/account_email_source.h"

namespace kestrix::app {

// Lets push notifications follow the account: the current e-mail, and a change signal for
// every "accountEmailChanged" account event.
class AccountEmailAdapter final : public mobile::AccountEmailSource {
  Q_OBJECT
 public:
  explicit AccountEmailAdapter(core::AccountRepository& account, QObject* parent = nullptr);

  std::optional<QString> email() const override { return account_.getEmail(); }

 private:
  core::AccountRepository& account_;
  platform::Subscription events_;
};

}  // namespace kestrix::app

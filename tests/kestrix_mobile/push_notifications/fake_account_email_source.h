#pragma once

#include "kestrix_mobile/push_notifications/account_email_source.h"

// An account whose e-mail the test sets; changing it announces emailChanged().
class FakeAccountEmailSource : public kestrix::mobile::AccountEmailSource {
 public:
  explicit FakeAccountEmailSource(std::optional<QString> email = std::nullopt) : email_(std::move(email)) {}

  std::optional<QString> email() const override { return email_; }

  void change(std::optional<QString> email) {
    email_ = std::move(email);
    emit emailChanged();
  }

 private:
  std::optional<QString> email_;
};

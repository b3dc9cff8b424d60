#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::mobile {

// Signs in with the one-time code of an auto-login link (the account repository's
// handleAutoLogin). Answers whether it signed in.
class AutoLoginHandler {
 public:
  virtual ~AutoLoginHandler() = default;

  virtual QCoro::Task<bool> handleAutoLogin(std::optional<QString> code) = 0;
};

}  // namespace kestrix::mobile

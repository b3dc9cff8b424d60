#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::shared_ui {

// Decides whether a verification code is right (true) or wrong (false); a failure is
// thrown. Implemented by QObjects handed to the code entry as its `verifier`.
class CodeVerifier {
 public:
  virtual ~CodeVerifier() = default;
  virtual QCoro::Task<bool> verifyCode(QString code) = 0;
};

}  // namespace kestrix::shared_ui

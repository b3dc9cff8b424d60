#pragma once

#include <QObject>

namespace kestrix::mobile {

// The mode the e-mail list page opens in, by index: 0 verifyEmail, 1 scanEmail. QML reads
// SarvListEmailState.VerifyEmail / .ScanEmail (the same numbers).
class SarvListEmailStateType {
  Q_GADGET

 public:
  enum class Value { verifyEmail, scanEmail };
  enum QmlValue { VerifyEmail = int(Value::verifyEmail), ScanEmail = int(Value::scanEmail) };
  Q_ENUM(QmlValue)
};

using SarvListEmailState = SarvListEmailStateType::Value;

}  // namespace kestrix::mobile

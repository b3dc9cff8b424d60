#pragma once

#include <QString>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

// One call on a method channel: the method name and its arguments.
struct MethodCall {
  QString method;
  EncodableValue arguments;

  friend bool operator==(const MethodCall&, const MethodCall&) = default;
};

}  // namespace kestrix::platform

#pragma once

#include <QString>

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

// The phone lacks what a device service needs (no gyroscope, no speaker, no camera): the
// host answers the error code "unavailable" and the service's client throws this type, so a
// feature can tell "this phone cannot" from a failure and show it.
class UnavailableException : public PlatformException {
 public:
  explicit UnavailableException(const QString& message);

  static QString code() { return QStringLiteral("unavailable"); }

  // Throws an UnavailableException carrying the message of `error` when its code is
  // "unavailable"; returns otherwise.
  static void throwIfUnavailable(const PlatformException& error);
};

}  // namespace kestrix::platform

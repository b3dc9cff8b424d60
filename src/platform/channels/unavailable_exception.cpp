/*
 * Converts a PlatformException with the code "unavailable" into this type; an absent message
 * becomes an empty string.
 */
#include "platform/channels/unavailable_exception.h"

namespace kestrix::platform {

UnavailableException::UnavailableException(const QString& message) : PlatformException(code(), message) {}

void UnavailableException::throwIfUnavailable(const PlatformException& error) {
  if (error.code() == code()) throw UnavailableException(error.message().value_or(QString()));
}

}  // namespace kestrix::platform

/*
 * Stores the error reply's parts and builds what() up front. For example, code "denied" with no
 * message gives "PlatformException(denied, null)". Details and stack trace never enter that text.
 */
#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

PlatformException::PlatformException(QString code, std::optional<QString> message,
                                     EncodableValue details, std::optional<QString> stacktrace)
    : code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)),
      stacktrace_(std::move(stacktrace)),
      what_(QStringLiteral("PlatformException(%1, %2)")
                .arg(code_, message_.value_or(QStringLiteral("null")))
                .toUtf8()) {}

}  // namespace kestrix::platform

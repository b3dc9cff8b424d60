/*
 * Builds the ad blocker's exception text once, at construction.
 */
#include "kestrix_core/ad_blocker/ad_blocker_exception.h"

namespace kestrix::core {

AdBlockerException::AdBlockerException(QString code, std::optional<QString> message)
    : code_(std::move(code)), message_(std::move(message)) {
  // Kept in a member so what()'s pointer stays valid while the exception lives, e.g.
  // "AdBlockerException(unsupported, null)".
  what_ = (QStringLiteral("AdBlockerException(") + code_ + QStringLiteral(", ") +
           message_.value_or(QStringLiteral("null")) + QLatin1Char(')'))
              .toUtf8();
}

}  // namespace kestrix::core

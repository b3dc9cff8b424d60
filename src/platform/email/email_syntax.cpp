#include "platform/email/email_syntax.h"

#include <QRegularExpression>

namespace kestrix::platform {

bool isValidEmail(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral(
      R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
      R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
  // The longest address a mail path carries, and the longest local part.
  constexpr qsizetype maxLength = 254;
  constexpr qsizetype maxLocalLength = 64;
  if (text.size() > maxLength || text.indexOf(QLatin1Char('@')) > maxLocalLength) return false;
  return pattern.match(text).hasMatch();
}

}  // namespace kestrix::platform

/*
 * Wraps one language's QLocale to write numbers, digit strings and dates in that locale's digits.
 * Group separators are turned off once in the constructor, so every number() omits them.
 */
#include "l10n/locale_digits.h"

namespace kestrix::l10n {

LocaleDigits::LocaleDigits(const QString& languageCode) : locale_(languageCode) {
  locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString LocaleDigits::number(qint64 value) const { return locale_.toString(value); }

QString LocaleDigits::digits(const QString& text) const {
  const QString zero = locale_.zeroDigit();
  // A locale whose zero is ASCII '0' needs no mapping, and the text is returned as it is.
  if (zero == QLatin1String("0")) return text;
  // The zero digit is taken as a code point, and each ASCII digit d becomes zero + d. This assumes
  // the locale's ten digits are consecutive after its zero.
  const char32_t first = zero.toUcs4().value(0);
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      const char32_t digit = first + char32_t(c.unicode() - u'0');
      out += QString::fromUcs4(&digit, 1);
    } else {
      out += c;
    }
  }
  return out;
}

QString LocaleDigits::date(const QDate& date, const QString& format) const { return locale_.toString(date, format); }

}  // namespace kestrix::l10n

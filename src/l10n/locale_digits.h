#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace kestrix::l10n {

// The one way the App writes numbers and dates for a language: in the digits the language's
// locale uses (Arabic-Indic "٥٢" in Arabic, "52" in the Latin-script languages), so that a
// screen never mixes two digit systems. Numbers carry no group separators.
class LocaleDigits {
 public:
  explicit LocaleDigits(const QString& languageCode);

  // `value` in the locale's digits ("1234" in English, "١٢٣٤" in Arabic).
  QString number(qint64 value) const;
  // `text` with each digit 0-9 written in the locale's digits, the rest as it is: for
  // numbers that come as text (a version "2026.12.1", a time "10:20").
  QString digits(const QString& text) const;
  // `date` in the Qt date pattern `format`, month names and digits of the locale.
  QString date(const QDate& date, const QString& format) const;

  const QLocale& locale() const { return locale_; }

 private:
  QLocale locale_;
};

}  // namespace kestrix::l10n

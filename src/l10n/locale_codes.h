#pragma once

#include <QLocale>
#include <QString>

namespace kestrix::l10n {

// A locale as its codes were given: a language code and, optionally, a country code, kept
// as written ("iw", "IL"). Lookups compare the language as Qt normalises it; messages name
// the locale as given.
class LocaleCodes {
 public:
  explicit LocaleCodes(QString languageCode, QString countryCode = {});
  // The codes of a Qt locale: its language and its territory, if it has one. Qt has already
  // normalised them ("iw" reads as "he") and fills in an implied territory ("zh" is "zh_CN").
  LocaleCodes(const QLocale& locale);  // NOLINT(google-explicit-constructor): every QLocale is one

  // The language code as Qt normalises it: two letters where ISO 639-1 has them, deprecated
  // codes mapped to current ones ("iw" gives "he"); an unknown code as given.
  QString languageCode() const;

  // The codes as given, joined by an underscore: "zh_CN", "iw_IL", "en".
  QString text() const;

 private:
  QString language_;
  QString country_;
};

}  // namespace kestrix::l10n

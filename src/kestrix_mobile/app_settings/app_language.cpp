/*
 * Holds the fixed list of interface languages and maps a device locale to one of their codes,
 * using English when the locale's language is not on the list.
 */
#include "kestrix_mobile/app_settings/app_language.h"

namespace kestrix::mobile {

const QList<AppLanguage>& appLanguages() {
  // A function-local static: it is built on the first call, with thread-safe initialisation, and
  // every caller then shares the same list.
  static const QList<AppLanguage> languages{
      {QStringLiteral("en"), QStringLiteral("English")},   {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("pt"), QStringLiteral("Português")}, {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},   {QStringLiteral("it"), QStringLiteral("Italiano")},
      {QStringLiteral("ar"), QStringLiteral("العربية")},   {QStringLiteral("pl"), QStringLiteral("Polski")}};
  return languages;
}

QString detectDeviceLanguage(const QLocale& locale) {
  // The language part of the locale's name ("pt_BR" -> "pt"); "C" has none.
  const QString code = locale.name().section(QLatin1Char('_'), 0, 0);
  // For example, "es_MX" gives "es", which matches, while "ja_JP" gives "ja", which matches
  // nothing and falls through to "en".
  for (const AppLanguage& language : appLanguages()) {
    if (language.code == code) return code;
  }
  return QStringLiteral("en");
}

}  // namespace kestrix::mobile

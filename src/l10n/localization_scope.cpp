/*
 * Holds the current language and its catalogue. Each loaded catalogue is cached by language, and
 * languageChanged is emitted whenever the language is switched.
 */
#include "l10n/localization_scope.h"

#include <QLocale>

#include "l10n/locale_resolution.h"
#include "l10n/localizations_delegate.h"

namespace kestrix::l10n {

LocalizationScope::LocalizationScope(const QString& languageCode, QObject* parent) : QObject(parent) {
  setLanguageCode(languageCode);
}

void LocalizationScope::setLanguageCode(const QString& code) {
  const QStringList& supported = AppLocalizations::family().languages;
  // A supported code is used as given. Any other code is resolved as a locale, e.g. "pt_BR" gives
  // "pt" when "pt" is supported, and otherwise "en".
  const QString resolved =
      supported.contains(code) ? code : resolveLanguage({QLocale(code)}, supported, QStringLiteral("en"));
  // Re-selecting the current language emits nothing. The null check lets the constructor's first
  // call always load.
  if (resolved == m_languageCode && m_texts) return;
  // operator[] inserts an empty pointer for a new language, and load fills it. A language seen
  // before reuses its cached catalogue.
  auto& texts = m_loaded[resolved];
  if (!texts) texts = LocalizationsDelegate<AppLocalizations>::load(LocaleCodes(resolved));
  m_languageCode = resolved;
  m_texts = texts;
  emit languageChanged();
}

// The direction follows the language code alone, e.g. "ar" gives RightToLeft.
Qt::LayoutDirection LocalizationScope::layoutDirection() const { return QLocale(m_languageCode).textDirection(); }

QString LocalizationScope::resolveDeviceLanguage(const QList<QLocale>& preferredLocales) {
  return resolveLanguage(preferredLocales, AppLocalizations::family().languages, QStringLiteral("en"));
}

}  // namespace kestrix::l10n

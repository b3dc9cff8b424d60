/*
 * Builds the text of UnsupportedLocaleError from the family name and the locale text, and converts
 * the Qt string to the std::string that std::runtime_error takes.
 */
#include "l10n/unsupported_locale_error.h"

namespace kestrix::l10n {
namespace {

std::string message(const QString& familyName, const QString& localeText) {
  // Example: family "App" and locale "xx" give text starting App.delegate failed to load
  // unsupported locale "xx".
  return (familyName + QStringLiteral(".delegate failed to load unsupported locale \"") + localeText +
          QStringLiteral("\". This is likely an issue with the localizations generation tool. Please file an "
                         "issue on GitHub with a reproducible sample app and the gen-l10n configuration that "
                         "was used."))
      .toStdString();
}

}  // namespace

UnsupportedLocaleError::UnsupportedLocaleError(const QString& familyName, const QString& localeText)
    : std::runtime_error(message(familyName, localeText)) {}

}  // namespace kestrix::l10n

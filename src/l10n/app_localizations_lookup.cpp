/*
 * Resolves a locale to its AppLocalizations by handing it to LocalizationsDelegate::load.
 */
#include "l10n/app_localizations_lookup.h"

#include "l10n/localizations_delegate.h"

namespace kestrix::l10n {

std::shared_ptr<AppLocalizations> lookupAppLocalizations(const LocaleCodes& locale) {
  return LocalizationsDelegate<AppLocalizations>::load(locale);
}

}  // namespace kestrix::l10n

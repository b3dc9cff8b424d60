#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::l10n {

// Raised by a catalogue lookup for a language the family does not have. Its text names
// the family's delegate and the locale, as the lookup contract words it.
class UnsupportedLocaleError : public std::runtime_error {
 public:
  UnsupportedLocaleError(const QString& familyName, const QString& localeText);
};

}  // namespace kestrix::l10n

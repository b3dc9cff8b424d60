/*
 * Wraps ICU's cardinal plural rules for one locale behind a private struct, so the header needs no
 * ICU includes. The constructor loads the rules and throws when it cannot; select() maps an
 * integer count to a PluralCategory through ICU's keyword.
 */
#include "l10n/plural_rules.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <stdexcept>
#include <string>

namespace kestrix::l10n {

struct PluralRules::Icu {
  std::unique_ptr<icu::PluralRules> rules;
};

PluralRules::PluralRules(const QString& localeName) : m_icu(std::make_unique<Icu>()) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(localeName.toStdString().c_str());
  // forLocale returns an object the caller owns, which the unique_ptr takes; status carries any
  // failure.
  m_icu->rules.reset(icu::PluralRules::forLocale(locale, UPLURAL_TYPE_CARDINAL, status));
  if (U_FAILURE(status) || !m_icu->rules) {
    throw std::runtime_error("no plural rules for locale " + localeName.toStdString());
  }
}

PluralRules::~PluralRules() = default;
PluralRules::PluralRules(PluralRules&&) noexcept = default;
PluralRules& PluralRules::operator=(PluralRules&&) noexcept = default;

PluralCategory PluralRules::select(qint64 count) const {
  // Negating in double instead of in qint64 keeps the minimum qint64 from overflowing:
  // -9223372036854775808 becomes 9.223372036854775808e18.
  const double magnitude = count < 0 ? -static_cast<double>(count) : static_cast<double>(count);
  const icu::UnicodeString keyword = m_icu->rules->select(magnitude);
  const QStringView name(reinterpret_cast<const char16_t*>(keyword.getBuffer()), keyword.length());
  // A keyword outside the six CLDR names counts as other.
  return pluralCategoryFromName(name).value_or(PluralCategory::other);
}

}  // namespace kestrix::l10n

#pragma once

#include <QString>
#include <memory>

#include "l10n/plural_category.h"

namespace kestrix::l10n {

// The CLDR cardinal plural rules of one language, as ICU ships them.
class PluralRules {
 public:
  // Rules of the language named by a locale name such as "pl" or "pt". Throws
  // std::runtime_error when ICU has no rules for it.
  explicit PluralRules(const QString& localeName);
  ~PluralRules();
  PluralRules(PluralRules&&) noexcept;
  PluralRules& operator=(PluralRules&&) noexcept;

  // The category of an integer count; negative counts are judged by their magnitude.
  PluralCategory select(qint64 count) const;

 private:
  struct Icu;
  std::unique_ptr<Icu> m_icu;
};

}  // namespace kestrix::l10n

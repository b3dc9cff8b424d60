#pragma once

#include <array>
#include <optional>

#include "l10n/message_template.h"
#include "l10n/plural_category.h"
#include "l10n/plural_rules.h"

namespace kestrix::l10n {

// The forms of one plural message in one language, keyed by CLDR category. The other
// form is always present.
class PluralMessage {
 public:
  // Throws CatalogueError when `other` is missing.
  explicit PluralMessage(std::array<std::optional<MessageTemplate>, kPluralCategoryCount> forms);

  bool has(PluralCategory category) const;

  // The form shown for `count`: exactly 0 takes the zero form and exactly 2 the two form
  // when the message has them, exactly 1 the one form; any other count the form of its
  // CLDR category under `rules`, falling back (two to few to other, others to other)
  // where the message lacks it.
  const MessageTemplate& select(qint64 count, const PluralRules& rules) const;

 private:
  const MessageTemplate& form(PluralCategory category) const;

  std::array<std::optional<MessageTemplate>, kPluralCategoryCount> m_forms;
};

}  // namespace kestrix::l10n

/*
 * Holds one plural message's optional forms in an array indexed by category and picks one for a
 * count. It tries an exact count of 0, 1 or 2 first, then the category that PluralRules gives, and
 * falls back to the other form, which the constructor requires.
 */
#include "l10n/plural_message.h"

#include "l10n/catalogue_error.h"

namespace kestrix::l10n {

PluralMessage::PluralMessage(std::array<std::optional<MessageTemplate>, kPluralCategoryCount> forms)
    : m_forms(std::move(forms)) {
  // This check lets form(PluralCategory::other) in select() dereference without testing.
  if (!has(PluralCategory::other)) throw CatalogueError("plural message without an other form");
}

bool PluralMessage::has(PluralCategory category) const { return m_forms[size_t(category)].has_value(); }

const MessageTemplate& PluralMessage::form(PluralCategory category) const { return *m_forms[size_t(category)]; }

const MessageTemplate& PluralMessage::select(qint64 count, const PluralRules& rules) const {
  // An exact count wins over the language's rules: 1 takes the one form whenever the message has
  // it, whatever rules.select would say. A negative count such as -1 skips these tests and goes to
  // the rules.
  if (count == 0 && has(PluralCategory::zero)) return form(PluralCategory::zero);
  if (count == 1 && has(PluralCategory::one)) return form(PluralCategory::one);
  if (count == 2 && has(PluralCategory::two)) return form(PluralCategory::two);
  switch (const PluralCategory category = rules.select(count)) {
    // A count in the two category with no two form takes the few form if there is one, then other.
    case PluralCategory::two:
      if (has(PluralCategory::two)) return form(PluralCategory::two);
      if (has(PluralCategory::few)) return form(PluralCategory::few);
      break;
    case PluralCategory::zero:
    case PluralCategory::one:
    case PluralCategory::few:
    case PluralCategory::many:
      if (has(category)) return form(category);
      break;
    case PluralCategory::other:
      break;
  }
  return form(PluralCategory::other);
}

}  // namespace kestrix::l10n

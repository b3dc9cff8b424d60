/*
 * Maps PluralCategory values to and from their CLDR keywords through one table indexed by the
 * enum's value, so the table's order must match the order in which the enum is declared.
 */
#include "l10n/plural_category.h"

#include <array>

namespace kestrix::l10n {
namespace {
constexpr std::array<const char16_t*, kPluralCategoryCount> kNames = {u"zero", u"one",  u"two",
                                                                      u"few",  u"many", u"other"};
}

QString pluralCategoryName(PluralCategory category) {
  return QString::fromUtf16(kNames[static_cast<size_t>(category)]);
}

std::optional<PluralCategory> pluralCategoryFromName(QStringView name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact and case-sensitive: "One" gives nothing.
    if (name == QStringView(kNames[i])) return static_cast<PluralCategory>(i);
  }
  return std::nullopt;
}

}  // namespace kestrix::l10n

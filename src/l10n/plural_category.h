#pragma once

#include <QString>
#include <optional>

namespace kestrix::l10n {

// The CLDR cardinal plural categories, in their canonical order.
enum class PluralCategory { zero, one, two, few, many, other };

inline constexpr int kPluralCategoryCount = 6;

// The CLDR keyword of a category ("zero" ... "other").
QString pluralCategoryName(PluralCategory category);

// The category named by a CLDR keyword; nothing for any other text.
std::optional<PluralCategory> pluralCategoryFromName(QStringView name);

}  // namespace kestrix::l10n

/*
 * Pure functions that turn a breach's raw fields into what its card shows: the masked password
 * line, the critical chips, the phone number with its "+", a fetchable icon address and the
 * placeholder count. Each empty input yields an empty result, so a field the breach lacks adds no
 * line or chip.
 */
#include "kestrix_mobile/sarv/breach_card_rules.h"

#include <QUrl>
#include <algorithm>

#include "l10n/isolated.h"
#include "l10n/whole_characters.h"

namespace kestrix::mobile {
namespace {

constexpr int kShownPasswordCharacters = 5;
constexpr int kMaximumLoadingCards = 10;

void addChip(QVariantList& chips, const char* labelKey, const QString& value) {
  // Empty values add no chip, so the list holds only fields the breach has.
  if (value.isEmpty()) return;
  chips.append(QVariantMap{{QStringLiteral("labelKey"), QString::fromLatin1(labelKey)}, {QStringLiteral("value"), value}});
}

}  // namespace

QString maskedPassword(const QString& password) {
  // Counts whole characters, so a 5-character password stays as it is, while "abcdefg" becomes the
  // isolated "abcde" followed by "***".
  if (l10n::characterCount(password) <= kShownPasswordCharacters) return password;
  // The shown characters keep their direction to themselves: a right-to-left override in
  // them never turns the mask around.
  return l10n::isolated(l10n::firstCharacters(password, kShownPasswordCharacters)) + QStringLiteral("***");
}

QVariantMap passwordLine(const QString& password, const QString& passwordType) {
  // The empty check comes first, so an md5 type with no password still gives no line.
  if (password.isEmpty()) return {};
  if (passwordType == QStringLiteral("md5"))
    return {{QStringLiteral("labelKey"), QStringLiteral("sarvEncryptedPassword")}, {QStringLiteral("value"), QString()}};
  return {{QStringLiteral("labelKey"), QStringLiteral("sarvPasswordLabel")},
          {QStringLiteral("value"), maskedPassword(password)}};
}

QString shownPhoneNumber(const QString& phone) {
  // The trim is only for the check: " +1555" is returned with its space, while "1555" becomes
  // "+1555".
  if (phone.isEmpty() || phone.trimmed().startsWith(u'+')) return phone;
  return u'+' + phone;
}

QVariantList criticalChips(const QString& maskedCard, const QString& ssn, const QString& phone) {
  QVariantList chips;
  addChip(chips, "sarvCreditCardLabel", maskedCard);
  addChip(chips, "sarvSsnLabel", ssn);
  addChip(chips, "sarvPhoneLabel", shownPhoneNumber(phone));
  return chips;
}

QString breachIconAddress(const QString& siteIcon) {
  const QUrl url(siteIcon, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")))
    return {};
  return siteIcon;
}

// Negative counts give 0, and 25 gives 10.
int loadingCardCount(int expected) { return std::clamp(expected, 0, kMaximumLoadingCards); }

}  // namespace kestrix::mobile

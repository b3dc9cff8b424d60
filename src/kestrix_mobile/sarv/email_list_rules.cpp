/*
 * Orders the e-mail rows by breaches, verification and count, and picks the error key for the
 * address field.
 */
#include "kestrix_mobile/sarv/email_list_rules.h"

#include <algorithm>
#include <numeric>

#include "platform/email/email_syntax.h"

namespace kestrix::mobile {

QList<int> emailListOrder(const QList<EmailRowFacts>& rows) {
  QList<int> order(rows.size());
  // The order starts as 0..n-1 and is sorted as indexes, leaving rows untouched.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
    const EmailRowFacts& x = rows.at(a);
    const EmailRowFacts& y = rows.at(b);
    // E.g. rows {no breaches}, {breaches, verified}, {breaches, unverified} come out as 2, 1, 0.
    if (x.hasBreaches != y.hasBreaches) return x.hasBreaches;
    if (x.verified != y.verified) return !x.verified;
    return x.allBreachCount > y.allBreachCount;
  });
  return order;
}

QString emailInputErrorKey(const QString& value, bool alreadyScanned) {
  const bool valid = platform::isValidEmail(value);
  // alreadyScanned counts only for a valid address; an invalid one is always reported as not
  // valid.
  if (valid && alreadyScanned) return QStringLiteral("sarvEmailAlreadyScanned");
  if (!valid) return QStringLiteral("sarvEmailNotValid");
  return {};
}

}  // namespace kestrix::mobile

#include "kestrix_core/device_check/os_version_order.h"

#include <QStringList>
#include <algorithm>

namespace kestrix::core {
namespace {

// The part's whole number as its digits without leading zeros ("" for 0); a part that is
// not ASCII digits counts as 0.
QStringView digitsOf(QStringView part) {
  if (!std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return {};
  while (!part.isEmpty() && part.front() == u'0') part = part.sliced(1);
  return part;
}

// <0, 0 or >0 as the whole number `a` is below, equal to or above `b`: more digits are
// more, and among as many digits the first unequal one decides.
int comparePart(QStringView a, QStringView b) {
  const QStringView left = digitsOf(a);
  const QStringView right = digitsOf(b);
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  return left.compare(right);
}

}  // namespace

bool isNewerOsVersion(const QString& candidate, const QString& current) {
  const QStringList left = candidate.split(QLatin1Char('.'));
  const QStringList right = current.split(QLatin1Char('.'));
  const auto part = [](const QStringList& parts, qsizetype i) {
    return i < parts.size() ? QStringView(parts[i]) : QStringView();  // missing: 0
  };
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const int order = comparePart(part(left, i), part(right, i));
    if (order != 0) return order > 0;
  }
  return false;
}

}  // namespace kestrix::core

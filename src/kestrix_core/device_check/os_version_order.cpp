#include "kestrix_core/device_check/os_version_order.h"

#include <QStringList>
#include <algorithm>

namespace kestrix::core {

bool isNewerOsVersion(const QString& candidate, const QString& current) {
  const QStringList left = candidate.split(QLatin1Char('.'));
  const QStringList right = current.split(QLatin1Char('.'));
  const auto part = [](const QStringList& parts, qsizetype i) {
    return i < parts.size() ? parts[i].toLongLong() : 0;  // not a number: 0
  };
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const qlonglong a = part(left, i);
    const qlonglong b = part(right, i);
    if (a != b) return a > b;
  }
  return false;
}

}  // namespace kestrix::core

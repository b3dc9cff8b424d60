#include "kestrix_mobile/sarv/sarv_state.h"

#include <cmath>
#include <stdexcept>

namespace kestrix::mobile {

SarvState SarvState::copyWith(std::optional<qint64> count, std::optional<bool> popupShown) const {
  return {count.value_or(breachesCount), popupShown.value_or(firstBreachPopupShown)};
}

QJsonObject SarvState::toJson() const {
  return {{QStringLiteral("breachesCount"), double(breachesCount)},
          {QStringLiteral("firstBreachPopupShown"), firstBreachPopupShown}};
}

SarvState SarvState::fromJson(const QJsonObject& json) {
  const QJsonValue count = json.value(QStringLiteral("breachesCount"));
  const QJsonValue shown = json.value(QStringLiteral("firstBreachPopupShown"));
  if (!count.isDouble() || std::trunc(count.toDouble()) != count.toDouble()) {
    throw std::runtime_error("breachesCount is not an integer");
  }
  if (!shown.isBool()) throw std::runtime_error("firstBreachPopupShown is not a boolean");
  return {qint64(count.toDouble()), shown.toBool()};
}

}  // namespace kestrix::mobile

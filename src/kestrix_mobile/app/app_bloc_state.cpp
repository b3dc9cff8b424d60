/*
 * Converts the account status to and from its snapshot as a status index, and rejects any snapshot
 * whose index is unusable.
 */
#include "kestrix_mobile/app/app_bloc_state.h"

#include <stdexcept>

namespace kestrix::mobile {

QJsonObject AppBlocState::toJson() const { return {{"statusIndex", core::authStatusIndex(status)}}; }

AppBlocState AppBlocState::fromJson(const QJsonObject& json) {
  const QJsonValue index = json.value(QStringLiteral("statusIndex"));
  const double number = index.toDouble(-1);
  // A missing key is not a double, so it fails here. A fractional value fails because it differs
  // from its int cast; for example, 2.5 becomes 2 and is rejected.
  if (!index.isDouble() || number != static_cast<int>(number)) {
    throw std::runtime_error("statusIndex is not an integer");
  }
  const auto status = core::authStatusFromIndex(static_cast<int>(number));
  // authStatusFromIndex gives an empty result for any index that has no status.
  if (!status) throw std::runtime_error("statusIndex is outside 0-3");
  return {*status};
}

}  // namespace kestrix::mobile

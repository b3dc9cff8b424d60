#pragma once

#include <QJsonObject>
#include <QtGlobal>
#include <optional>

namespace kestrix::mobile {

// The state of SarvCubit: the found breaches over all monitored addresses and whether the
// first-breach popup was shown. Its snapshot is {"breachesCount": int, "firstBreachPopupShown": bool}.
struct SarvState {
  qint64 breachesCount = 0;
  bool firstBreachPopupShown = false;

  SarvState copyWith(std::optional<qint64> breachesCount, std::optional<bool> firstBreachPopupShown = {}) const;

  bool operator==(const SarvState&) const = default;

  QJsonObject toJson() const;
  // Throws when a key is missing or holds another kind (a fraction is not an integer).
  static SarvState fromJson(const QJsonObject& json);
};

}  // namespace kestrix::mobile

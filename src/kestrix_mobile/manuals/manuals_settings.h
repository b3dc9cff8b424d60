#pragma once

#include <QList>
#include <QtGlobal>

namespace kestrix::mobile {

// An account's progress through the guides (record type 1), in the box "manualsBoxKey_v2"
// under "manualsKey_" + the account's e-mail address.
struct ManualsSettings {
  // The ids of the recommendations marked done, in marking order (an id may repeat).
  QList<qint64> finishedRecommendationIds;
  // Part of the stored format: read and written back, never used.
  QList<qint64> reservedIds;

  bool operator==(const ManualsSettings&) const = default;
};

}  // namespace kestrix::mobile

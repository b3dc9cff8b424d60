#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "kestrix_mobile/manuals/recommendation.h"

namespace kestrix::mobile {

// One area of the guides (texts and calls, the device, ...). `name` is the fixed English
// key that picks the area's picture and popup texts and names it in analytics; the screens
// show `title`, a blank, then `localizedName` (or `name` when there is none).
struct Area {
  qint64 id = 0;
  QString name;
  std::optional<QString> localizedName;
  QString title;
  QString description;
  QList<Recommendation> recommendations;

  static Area fromJson(const QJsonObject& json);
  QJsonObject toJson() const;
  // The heading the screens show.
  QString heading() const;

  bool operator==(const Area&) const = default;
};

}  // namespace kestrix::mobile

#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "kestrix_mobile/manuals/area.h"

namespace kestrix::mobile {

// One guide set: the kind of device it is for and its areas. The timestamps are the
// export's, kept as text.
struct GuideSetAttributes {
  QString osName;
  QString createdAt;
  QString updatedAt;
  QString publishedAt;
  std::optional<QString> brand;
  QList<Area> areas;

  static GuideSetAttributes fromJson(const QJsonObject& json);
  QJsonObject toJson() const;

  bool operator==(const GuideSetAttributes&) const = default;
};

}  // namespace kestrix::mobile

#pragma once

#include <QJsonObject>

#include "kestrix_mobile/manuals/guide_set_attributes.h"

namespace kestrix::mobile {

// An element of the document's `data` list.
struct GuideSet {
  qint64 id = 0;
  GuideSetAttributes attributes;

  static GuideSet fromJson(const QJsonObject& json);
  QJsonObject toJson() const;

  bool operator==(const GuideSet&) const = default;
};

}  // namespace kestrix::mobile

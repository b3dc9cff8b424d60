#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include "kestrix_mobile/manuals/guide_set.h"

namespace kestrix::mobile {

// A guide file: one guide set per kind of device, in document order.
struct GuideDocument {
  QList<GuideSet> data;

  // Throws core::FormatException for text that is not JSON and core::TypeException for a
  // top level that is not an object or any key of the wrong type.
  static GuideDocument parse(const QByteArray& text);
  static GuideDocument fromJson(const QJsonObject& json);
  QJsonObject toJson() const;

  bool operator==(const GuideDocument&) const = default;
};

}  // namespace kestrix::mobile

#pragma once

#include <QDateTime>

#include "kestrix_core/common/feature_type.h"

namespace kestrix::core {

// A feature's scan date inside the dashboard's settings record (record type 19). Its
// adapter is registered, but the system never makes one: the record's list stays empty.
struct LastScanFeatureDate {
  FeatureType featureType = FeatureType::dashboard;
  QDateTime scanDate;

  bool operator==(const LastScanFeatureDate&) const = default;
};

}  // namespace kestrix::core

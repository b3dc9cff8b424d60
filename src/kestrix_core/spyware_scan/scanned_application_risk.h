#pragma once

#include <QString>

namespace kestrix::core {

// One risk of a detected app (record type 11, fields 1 and 2).
struct ScannedApplicationRisk {
  QString title;
  QString description;

  bool operator==(const ScannedApplicationRisk&) const = default;
};

}  // namespace kestrix::core

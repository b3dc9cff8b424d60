/*
 * Five optional fields, each unset when its key is missing; other JSON keys live in the
 * JsonExtendable base and take part in equality.
 */
#pragma once

#include <QString>
#include <optional>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The company of user traits.
struct Company : JsonExtendable {
  std::optional<QString> name;
  std::optional<QString> id;
  std::optional<QString> industry;
  std::optional<qint64> employeeCount;
  std::optional<QString> plan;

  Json toJson() const;
  static Company fromJson(const Json& json);

  friend bool operator==(const Company&, const Company&) = default;
};

}  // namespace kestrix::analytics

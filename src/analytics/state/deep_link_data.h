#pragma once

#include <QString>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// A deep link as the native side reports it: {"referringApplication", "url"}, both texts,
// both required and always written.
struct DeepLinkData {
  QString referringApplication;
  QString url;

  Json toJson() const;
  static DeepLinkData fromJson(const Json& json);

  friend bool operator==(const DeepLinkData&, const DeepLinkData&) = default;
};

}  // namespace kestrix::analytics

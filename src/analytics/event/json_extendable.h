#pragma once

#include <initializer_list>
#include <string_view>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// Base of the records that keep the JSON keys they do not own: `custom` holds them (never
// absent; empty unless read or set) and they are written back at the top level after the
// record's own keys, a custom key that is also an own key taking the own key's place.
struct JsonExtendable {
  Json custom = Json::object();

  // Records are equal when they are written alike (`sameJson`), so that an unchanged record
  // may stand for its written text.
  friend bool operator==(const JsonExtendable& a, const JsonExtendable& b) {
    return sameJson(a.custom, b.custom);
  }

 protected:
  // The custom map read from `input`: an entry "custom" holding the input's "custom" value
  // when it has one, then every key outside `ownKeys` (and other than "custom"), in order.
  static Json collectCustom(const Json& input, std::initializer_list<std::string_view> ownKeys);
  // `own` followed by the custom entries.
  Json withCustom(Json own) const;
};

}  // namespace kestrix::analytics

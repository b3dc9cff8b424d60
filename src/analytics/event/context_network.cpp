/*
 * Converts the network context to and from JSON. Cellular and wifi are required booleans, so a
 * missing, null or non-boolean value throws JsonFormatError; other keys go to custom.
 */
#include "analytics/event/context_network.h"

namespace kestrix::analytics {

Json ContextNetwork::toJson() const {
  Json own = Json::object();
  own["cellular"] = cellular;
  own["wifi"] = wifi;
  return withCustom(std::move(own));
}

ContextNetwork ContextNetwork::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context network"));
  ContextNetwork network;
  network.cellular = readRequiredBool(json, "cellular");
  network.wifi = readRequiredBool(json, "wifi");
  network.custom = collectCustom(json, {"cellular", "wifi"});
  return network;
}

}  // namespace kestrix::analytics

/*
 * Converts the device context to and from JSON. Manufacturer, model, name and type are required
 * texts. The id, the advertising fields and the token are optional and left out of the output when
 * absent. Every other key read is kept in custom and written back after them.
 */
#include "analytics/event/context_device.h"

namespace kestrix::analytics {

Json ContextDevice::toJson() const {
  Json own = Json::object();
  writeIfPresent(own, "id", id);
  own["manufacturer"] = toJsonText(manufacturer);
  own["model"] = toJsonText(model);
  own["name"] = toJsonText(name);
  own["type"] = toJsonText(type);
  writeIfPresent(own, "adTrackingEnabled", adTrackingEnabled);
  writeIfPresent(own, "advertisingId", advertisingId);
  writeIfPresent(own, "trackingStatus", trackingStatus);
  writeIfPresent(own, "token", token);
  return withCustom(std::move(own));
}

ContextDevice ContextDevice::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context device"));
  ContextDevice device;
  device.id = readOptionalText(json, "id");
  device.manufacturer = readRequiredText(json, "manufacturer");
  device.model = readRequiredText(json, "model");
  device.name = readRequiredText(json, "name");
  device.type = readRequiredText(json, "type");
  device.adTrackingEnabled = readOptionalBool(json, "adTrackingEnabled");
  device.advertisingId = readOptionalText(json, "advertisingId");
  device.trackingStatus = readOptionalText(json, "trackingStatus");
  device.token = readOptionalText(json, "token");
  // This list must name every key read above. Otherwise that key would also land in custom, and on
  // writing it would replace the field's own value.
  device.custom =
      collectCustom(json, {"id", "manufacturer", "model", "name", "type", "adTrackingEnabled",
                           "advertisingId", "trackingStatus", "token"});
  return device;
}

}  // namespace kestrix::analytics

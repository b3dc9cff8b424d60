/*
 * Converts an event context to and from JSON, handing each nested part to its own type's
 * converter. Every part except instanceId is required on reading and always written; unknown keys
 * go to custom.
 */
#include "analytics/event/context.h"

namespace kestrix::analytics {

Json Context::toJson() const {
  Json own = Json::object();
  own["app"] = app.toJson();
  own["device"] = device.toJson();
  own["library"] = library.toJson();
  // Own keys are written first, and withCustom then adds the extra keys kept from reading.
  own["locale"] = toJsonText(locale);
  own["network"] = network.toJson();
  own["os"] = os.toJson();
  own["screen"] = screen.toJson();
  own["timezone"] = toJsonText(timezone);
  writeIfPresent(own, "instanceId", instanceId);
  own["traits"] = traits.toJson();
  return withCustom(std::move(own));
}

Context Context::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context"));
  Context context;
  // Each required object must be present, so a context missing any of these parts fails to read as
  // a whole.
  context.app = ContextApp::fromJson(readRequiredObject(json, "app"));
  context.device = ContextDevice::fromJson(readRequiredObject(json, "device"));
  context.library = ContextLibrary::fromJson(readRequiredObject(json, "library"));
  context.locale = readRequiredText(json, "locale");
  context.network = ContextNetwork::fromJson(readRequiredObject(json, "network"));
  context.os = ContextOS::fromJson(readRequiredObject(json, "os"));
  context.screen = ContextScreen::fromJson(readRequiredObject(json, "screen"));
  // As with locale, a timezone that is missing or not text makes the whole read fail.
  context.timezone = readRequiredText(json, "timezone");
  context.instanceId = readOptionalText(json, "instanceId");
  context.traits = UserTraits::fromJson(readRequiredObject(json, "traits"));
  context.custom = collectCustom(json, {"app", "device", "library", "locale", "network", "os",
                                        "screen", "timezone", "traits"});
  return context;
}

}  // namespace kestrix::analytics

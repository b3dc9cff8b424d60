/*
 * Converts the screen context to and from JSON. Height and width are required integers; density is
 * an optional number left out when absent. Other keys are kept in custom and written after these.
 */
#include "analytics/event/context_screen.h"

namespace kestrix::analytics {

Json ContextScreen::toJson() const {
  Json own = Json::object();
  own["height"] = height;
  own["width"] = width;
  writeIfPresent(own, "density", density);
  return withCustom(std::move(own));
}

ContextScreen ContextScreen::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context screen"));
  ContextScreen screen;
  screen.height = readRequiredInteger(json, "height");
  screen.width = readRequiredInteger(json, "width");
  screen.density = readOptionalNumber(json, "density");
  screen.custom = collectCustom(json, {"height", "width", "density"});
  return screen;
}

}  // namespace kestrix::analytics

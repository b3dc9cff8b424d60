/*
 * Converts the application context to and from JSON. toJson writes the four text fields and then
 * the custom keys; fromJson requires all four fields as texts and keeps every other key in custom.
 */
#include "analytics/event/context_app.h"

namespace kestrix::analytics {

Json ContextApp::toJson() const {
  Json own = Json::object();
  own["build"] = toJsonText(build);
  own["name"] = toJsonText(name);
  own["namespace"] = toJsonText(namespace_);
  own["version"] = toJsonText(version);
  return withCustom(std::move(own));
}

ContextApp ContextApp::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context app"));
  ContextApp app;
  app.build = readRequiredText(json, "build");
  app.name = readRequiredText(json, "name");
  app.namespace_ = readRequiredText(json, "namespace");
  app.version = readRequiredText(json, "version");
  app.custom = collectCustom(json, {"build", "name", "namespace", "version"});
  return app;
}

}  // namespace kestrix::analytics

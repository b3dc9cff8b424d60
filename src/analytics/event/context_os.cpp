/*
 * Converts the operating-system context to and from JSON: the required texts name and version,
 * then the custom keys. A missing or non-text name or version makes fromJson throw
 * JsonFormatError.
 */
#include "analytics/event/context_os.h"

namespace kestrix::analytics {

Json ContextOS::toJson() const {
  Json own = Json::object();
  own["name"] = toJsonText(name);
  own["version"] = toJsonText(version);
  return withCustom(std::move(own));
}

ContextOS ContextOS::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context OS"));
  ContextOS os;
  os.name = readRequiredText(json, "name");
  os.version = readRequiredText(json, "version");
  os.custom = collectCustom(json, {"name", "version"});
  return os;
}

}  // namespace kestrix::analytics

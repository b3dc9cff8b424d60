/*
 * Converts the library context to and from JSON. Name and version are required texts and are
 * written first; any other key read is kept in custom and written after them.
 */
#include "analytics/event/context_library.h"

namespace kestrix::analytics {

Json ContextLibrary::toJson() const {
  Json own = Json::object();
  own["name"] = toJsonText(name);
  own["version"] = toJsonText(version);
  return withCustom(std::move(own));
}

ContextLibrary ContextLibrary::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a context library"));
  ContextLibrary library;
  library.name = readRequiredText(json, "name");
  library.version = readRequiredText(json, "version");
  library.custom = collectCustom(json, {"name", "version"});
  return library;
}

}  // namespace kestrix::analytics

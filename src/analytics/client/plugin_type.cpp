/*
 * Maps each stage to its name. The after case falls through to the final return, which also
 * answers for any value outside the enumeration.
 */
#include "analytics/client/plugin_type.h"

namespace kestrix::analytics {

QString pluginTypeName(PluginType type) {
  switch (type) {
    case PluginType::before:
      return QStringLiteral("before");
    case PluginType::enrichment:
      return QStringLiteral("enrichment");
    case PluginType::destination:
      return QStringLiteral("destination");
    case PluginType::after:
      break;
  }
  return QStringLiteral("after");
}

}  // namespace kestrix::analytics

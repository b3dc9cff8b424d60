/*
 * Both lookups forward: of walks the item's parents through Navigator::of, and named asks the
 * global NavigatorRegistry.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/navigator.h"
#include "platform/navigation/navigator_registry.h"

namespace kestrix::platform {

Navigator* Navigation::of(QQuickItem* item, bool rootNavigator) const { return Navigator::of(item, rootNavigator); }

Navigator* Navigation::named(const QString& name) const { return NavigatorRegistry::global().find(name); }

}  // namespace kestrix::platform

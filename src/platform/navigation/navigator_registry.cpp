/*
 * Keeps one process-wide map from names to navigators, held through QPointer so that a destroyed
 * navigator reads back as null when it is looked up.
 */
#include "platform/navigation/navigator_registry.h"

#include "platform/navigation/navigator.h"

namespace kestrix::platform {

NavigatorRegistry& NavigatorRegistry::global() {
  static NavigatorRegistry registry;
  return registry;
}

void NavigatorRegistry::add(const QString& name, Navigator* navigator) { navigators_.insert(name, navigator); }

void NavigatorRegistry::remove(const QString& name, const Navigator* navigator) {
  const auto found = navigators_.find(name);
  // An entry is dropped when its navigator is gone or is still the caller's; a name that another
  // navigator has since taken stays registered.
  if (found != navigators_.end() && (found->isNull() || found->data() == navigator)) navigators_.erase(found);
}

Navigator* NavigatorRegistry::find(const QString& name) const { return navigators_.value(name); }

}  // namespace kestrix::platform

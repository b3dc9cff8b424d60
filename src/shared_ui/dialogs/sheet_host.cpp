/*
 * Finds the navigator for sheets by walking from the context item outward through its parents,
 * taking the first attached SheetHost that names a Navigator, and otherwise falling back to
 * Navigator::of.
 */
#include "shared_ui/dialogs/sheet_host.h"

#include "platform/navigation/navigator.h"

namespace kestrix::shared_ui {

SheetHost* SheetHost::qmlAttachedProperties(QObject* object) { return new SheetHost(object); }

platform::Navigator* SheetHost::navigatorFor(const QQuickItem* context) {
  for (const QQuickItem* item = context; item; item = item->parentItem()) {
    // Passing false means items without a SheetHost don't get one made, so the walk creates
    // nothing.
    const auto* host = qobject_cast<SheetHost*>(qmlAttachedPropertiesObject<SheetHost>(item, false));
    if (host && host->navigator_) {
      // A named item that isn't a Navigator is skipped, and the walk goes on outward.
      if (auto* navigator = qobject_cast<platform::Navigator*>(host->navigator_.data())) return navigator;
    }
  }
  return platform::Navigator::of(context);
}

void SheetHost::setNavigator(QQuickItem* navigator) {
  if (navigator_ == navigator) return;
  navigator_ = navigator;
  emit navigatorChanged();
}

}  // namespace kestrix::shared_ui

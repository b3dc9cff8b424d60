/*
 * Registers the KitIcons singleton with QML under Kestrix.SharedUi 1.0, built by a factory the
 * engine calls.
 */
#include "shared_ui/icons/register_icon_types.h"

#include <QQmlEngine>

#include "shared_ui/icons/kit_icons.h"

namespace kestrix::shared_ui {

void registerIconTypes() {
  qmlRegisterSingletonType<KitIcons>("Kestrix.SharedUi", 1, 0, "KitIcons",
                                     [](QQmlEngine*, QJSEngine*) -> QObject* { return new KitIcons; });
}

}  // namespace kestrix::shared_ui

/*
 * Registers the scaffold types with QML under Kestrix.SharedUi 1.0: two creatable listener item
 * types and the KitScrolling singleton.
 */
#include "shared_ui/scaffolds/register_scaffold_types.h"

#include <QQmlEngine>

#include "shared_ui/scaffolds/app_bar_color_listener.h"
#include "shared_ui/scaffolds/kit_scrolling.h"
#include "shared_ui/scaffolds/scroll_notification_listener.h"

namespace kestrix::shared_ui {

void registerScaffoldTypes() {
  qmlRegisterType<ScrollNotificationListener>("Kestrix.SharedUi", 1, 0, "ScrollNotificationListener");
  qmlRegisterType<AppBarColorListener>("Kestrix.SharedUi", 1, 0, "AppBarColorListener");
  // Called once per engine, so each engine gets its own parentless KitScrolling, which the engine
  // then owns.
  qmlRegisterSingletonType<KitScrolling>("Kestrix.SharedUi", 1, 0, "KitScrolling",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new KitScrolling; });
}

}  // namespace kestrix::shared_ui

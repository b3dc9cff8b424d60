/*
 * Makes PendingAction known to QML under Kestrix.SharedUi 1.0 so its properties and whenSettled
 * can be used; creating one from QML fails with this message.
 */
#include "shared_ui/js_bridge/register_js_bridge_types.h"

#include <QQmlEngine>

#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::shared_ui {

void registerJsBridgeTypes() {
  qmlRegisterUncreatableType<PendingAction>("Kestrix.SharedUi", 1, 0, "PendingAction",
                                            QStringLiteral("PendingAction::start makes them"));
}

}  // namespace kestrix::shared_ui

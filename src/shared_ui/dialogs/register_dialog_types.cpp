/*
 * Registers the dialog types with QML under Kestrix.SharedUi 1.0: the Dialogs singleton, built by
 * a factory the engine calls, and the creatable ActionButtonController.
 */
#include "shared_ui/dialogs/register_dialog_types.h"

#include <QQmlEngine>

#include "shared_ui/dialogs/action_button_controller.h"
#include "shared_ui/dialogs/kit_dialogs.h"
#include "shared_ui/dialogs/sheet_host.h"

namespace kestrix::shared_ui {

void registerDialogTypes() {
  constexpr const char* uri = "Kestrix.SharedUi";
  qmlRegisterSingletonType<KitDialogs>(uri, 1, 0, "Dialogs",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new KitDialogs; });
  qmlRegisterType<ActionButtonController>(uri, 1, 0, "ActionButtonController");
  // SheetHost can't be created as an object; QML reaches it only as an attached property, and the
  // message is the error QML reports when someone tries.
  qmlRegisterUncreatableType<SheetHost>(uri, 1, 0, "SheetHost", QStringLiteral("SheetHost is an attached property"));
}

}  // namespace kestrix::shared_ui

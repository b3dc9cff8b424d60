/*
 * Awaits the sheet's result and reduces it to a bool: a result that is not a bool, or is false,
 * gives false.
 */
#include "shared_ui/tutorial/tutorial_sheet.h"

#include "shared_ui/dialogs/kit_dialogs.h"

namespace kestrix::shared_ui {

QCoro::Task<bool> showTutorialSheet(platform::Navigator& navigator, QUrl sheet, QVariantMap properties) {
  const QVariant result = co_await KitDialogs::showRoundedModalBottomSheet(navigator, sheet, properties);
  co_return result.typeId() == QMetaType::Bool && result.toBool();
}

}  // namespace kestrix::shared_ui

#pragma once

#include <QString>

namespace kestrix::shared_ui {

// The analytics events of the kit's popups and sheets, sent on the active analytics
// service without properties.
class PopupEvents {
 public:
  // "Show" + popup name + "Popup", when a popup opens.
  static QString shownName(const QString& popupName);
  // Popup name + "BackClicked", when its close icon is tapped.
  static QString backClickedName(const QString& popupName);
  // When a kit bottom sheet has closed, however it closed.
  static QString sheetClosedName() { return QStringLiteral("ModalBottomSheetClosed"); }

  static void track(const QString& eventName);
};

}  // namespace kestrix::shared_ui

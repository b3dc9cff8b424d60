#pragma once

#include <QString>
#include <QVariantMap>
#include <chrono>
#include <memory>

#include "platform/navigation/route.h"
#include "platform/navigation/route_page.h"

namespace kestrix::shared_ui {

// The routes of the kit's modal surfaces. All leave the routes below visible.
class DialogRoutes {
 public:
  static constexpr std::chrono::milliseconds kAlertTransition{150};
  static constexpr std::chrono::milliseconds kSheetTransition{250};
  static constexpr std::chrono::milliseconds kCustomTransition{300};
  // Black at 54 %: the barrier of alert dialogs, plain custom dialogs and sheets.
  static QColor barrierColor();

  // An alert dialog named after its popup: dismissible barrier, 150 ms fade.
  static std::unique_ptr<platform::Route> alertDialog(platform::RoutePage page, const QString& popupName,
                                                      const QVariantMap& arguments);
  // A bottom sheet: dismissible barrier, 250 ms fade.
  static std::unique_ptr<platform::Route> bottomSheet(platform::RoutePage page, const QVariantMap& arguments);
  // The screen-blocking page: no transition, a barrier that takes taps and is not dismissible.
  static std::unique_ptr<platform::Route> blockingPage(platform::RoutePage page);
  // The custom dialog: over a blurred backdrop, a transparent dismissible barrier and a
  // 300 ms transition; without blur, a plain dialog as alertDialog.
  static std::unique_ptr<platform::Route> customDialog(platform::RoutePage page, const QVariantMap& arguments,
                                                       bool blurred);
};

}  // namespace kestrix::shared_ui

/*
 * Registers the scan page's controller as a creatable QML type in Kestrix.SharedUi 1.0.
 */
#include "shared_ui/scan_page/register_scan_page_types.h"

#include <QQmlEngine>

#include "shared_ui/scan_page/feature_scan_controller.h"

namespace kestrix::shared_ui {

void registerScanPageTypes() {
  qmlRegisterType<FeatureScanController>("Kestrix.SharedUi", 1, 0, "FeatureScanController");
}

}  // namespace kestrix::shared_ui

/*
 * Registers the Kestrix.SpywareScan QML module, version 1.0, once per process because call_once
 * guards the body. It first registers the shared UI types it builds on. Then it registers the two
 * view-models the app's services provide, which QML cannot create and which carry a fixed reason,
 * and the two that QML pages create themselves. Last come the QML files under the module's
 * resource directory.
 */
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/spyware_scan/app_details_model.h"
#include "kestrix_mobile/spyware_scan/rescan_controller.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_area_model.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerSpywareScanTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.SpywareScan";
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    qmlRegisterUncreatableType<SpywareScanCubit>(uri, 1, 0, "SpywareScanCubit", provided);
    qmlRegisterUncreatableType<SpywareScanAreaModel>(uri, 1, 0, "SpywareScanAreaModel", provided);
    qmlRegisterType<AppDetailsModel>(uri, 1, 0, "AppDetailsModel");
    qmlRegisterType<RescanController>(uri, 1, 0, "RescanController");
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/SpywareScan"));
  });
}

}  // namespace kestrix::mobile

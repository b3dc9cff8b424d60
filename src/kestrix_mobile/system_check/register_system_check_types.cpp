/*
 * Registers the Kestrix.SystemCheck QML module once per process. It first registers the dashboard
 * and support modules its screens rely on. It then registers the feature and its state holder as
 * types QML can use but not create, the tile enumeration, and the QML files under
 * :/Kestrix/SystemCheck.
 */
#include "kestrix_mobile/system_check/register_system_check_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/support/email_support.h"
#include "kestrix_mobile/system_check/system_check_feature.h"
#include "shared_ui/kit/qml_file_types.h"

namespace kestrix::mobile {

void registerSystemCheckTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.SystemCheck";
    registerDashboardTypes();
    // Null registers the support types without the EmailSupport singleton, which the App registers
    // with its own opener.
    registerSupportTypes(nullptr);
    const QString provided = QStringLiteral("Provided by the app's services");
    qmlRegisterUncreatableType<SystemCheckCubit>(uri, 1, 0, "SystemCheckCubit", provided);
    qmlRegisterUncreatableType<SystemCheckFeature>(uri, 1, 0, "SystemCheckFeature", provided);
    // Only the enumeration's meta object is exposed, so QML can read SystemCheckTile's values but
    // cannot create one.
    qmlRegisterUncreatableMetaObject(system_check_tile::staticMetaObject, uri, 1, 0, "SystemCheckTile",
                                     QStringLiteral("SystemCheckTile is an enumeration"));
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/SystemCheck"));
  });
}

}  // namespace kestrix::mobile

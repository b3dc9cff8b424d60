/*
 * Registers the Kestrix.Dashboard QML module once per process. The shared UI kit types and the
 * spy-cam detector tiles come first, then the dashboard's C++ types, enumeration and singletons,
 * and finally the module's QML files from the :/Kestrix/Dashboard resource directory.
 */
#include "kestrix_mobile/dashboard/register_dashboard_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/dashboard/bottom_bar_chat_model.h"
#include "kestrix_mobile/dashboard/dashboard_analytics.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/score_bands.h"
#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerDashboardTypes() {
  // call_once makes repeated or concurrent calls wait for the single registration and then skip
  // it, so every caller returns with the types registered.
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.Dashboard";
    shared_ui::registerSharedUiTypes();
    // The feature tiles the dashboard places.
    registerSpyCamDetectorTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    // Uncreatable means QML can use these types and their properties but cannot instantiate them;
    // instances come from C++, and this message appears if QML tries.
    qmlRegisterUncreatableType<DashboardRootCubit>(uri, 1, 0, "DashboardRootCubit", provided);
    qmlRegisterUncreatableType<DashboardModel>(uri, 1, 0, "DashboardModel", provided);
    qmlRegisterUncreatableMetaObject(DashboardRootStateType::staticMetaObject, uri, 1, 0, "DashboardRootState",
                                     QStringLiteral("DashboardRootState is an enumeration"));
    qmlRegisterType<BottomBarChatModel>(uri, 1, 0, "BottomBarChatModel");
    // Each singleton factory creates a new object for each QML engine that uses the type.
    qmlRegisterSingletonType<ScoreBands>(uri, 1, 0, "ScoreBands",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new ScoreBands; });
    qmlRegisterSingletonType<DashboardAnalytics>(
        uri, 1, 0, "DashboardAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* { return new DashboardAnalytics; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/Dashboard"));
  });
}

}  // namespace kestrix::mobile

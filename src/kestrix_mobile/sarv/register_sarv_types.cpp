/*
 * Registers, once per process, everything the breach monitor's QML needs under Kestrix.Sarv: the
 * dashboard's types first, then its own C++ models, service objects, value enums and singletons,
 * and finally the module's QML files. Service objects are registered as uncreatable, so QML can
 * name their type while the instances come from the app. The two rule and analytics objects are
 * singletons made by factory lambdas.
 */
#include "kestrix_mobile/sarv/register_sarv_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_core/sarv/email_sarv_model.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/sarv/breach_list_model.h"
#include "kestrix_mobile/sarv/breach_site_opener.h"
#include "kestrix_mobile/sarv/sarv_cubit.h"
#include "kestrix_mobile/sarv/sarv_list_email_state.h"
#include "kestrix_mobile/sarv/sarv_analytics.h"
#include "kestrix_mobile/sarv/sarv_rules.h"
#include "kestrix_mobile/sarv/sarv_screens.h"
#include "shared_ui/kit/qml_file_types.h"

namespace kestrix::mobile {

void registerSarvTypes() {
  static std::once_flag once;
  // call_once makes repeated calls return without registering again.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.Sarv";
    // The dashboard's types are registered before this module's own.
    registerDashboardTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    // BreachListModel is the only type here that QML may create, one per list.
    qmlRegisterType<BreachListModel>(uri, 1, 0, "BreachListModel");
    // Creating any provided type from QML fails with the message in provided.
    qmlRegisterUncreatableType<BreachSiteOpener>(uri, 1, 0, "BreachSiteOpener", provided);
    qmlRegisterUncreatableType<SarvScreens>(uri, 1, 0, "SarvScreens", provided);
    qmlRegisterUncreatableType<SarvCubit>(uri, 1, 0, "SarvCubit", provided);
    qmlRegisterUncreatableType<core::EmailSarvModel>(uri, 1, 0, "EmailSarvModel", provided);
    // These expose only their enum values to QML, so instances cannot be made.
    qmlRegisterUncreatableMetaObject(SarvListEmailStateType::staticMetaObject, uri, 1, 0, "SarvListEmailState",
                                     QStringLiteral("Values only"));
    qmlRegisterUncreatableMetaObject(SarvDestinationType::staticMetaObject, uri, 1, 0, "SarvDestination",
                                     QStringLiteral("Values only"));
    // The factory runs once per QML engine, on first use.
    qmlRegisterSingletonType<SarvRules>(uri, 1, 0, "SarvRules",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SarvRules; });
    qmlRegisterSingletonType<SarvAnalytics>(uri, 1, 0, "SarvAnalytics",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new SarvAnalytics; });
    // QML files under ":/Kestrix/Sarv" join the same URI after the C++ types.
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/Sarv"));
  });
}

}  // namespace kestrix::mobile

/*
 * Registers the Kestrix.Manuals QML module, version 1.0, once per process. It first registers the
 * shared kit and the support types, then two C++ types and the module's QML files.
 */
#include "kestrix_mobile/manuals/register_manuals_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/manuals/anti_spy_setup_feature.h"
#include "kestrix_mobile/manuals/manuals_analytics.h"
#include "kestrix_mobile/support/email_support.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerManualsTypes() {
  // std::call_once runs the lambda a single time and later calls return at once; if the lambda
  // throws, the flag stays unset and the next call tries again.
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.Manuals";
    shared_ui::registerSharedUiTypes();
    registerSupportTypes(nullptr);
    qmlRegisterUncreatableType<AntiSpySetupFeature>(uri, 1, 0, "AntiSpySetupFeature",
                                                    QStringLiteral("Provided by the app's services"));
    qmlRegisterSingletonType<ManualsAnalytics>(
        uri, 1, 0, "ManualsAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* { return new ManualsAnalytics; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/Manuals"));
  });
}

}  // namespace kestrix::mobile

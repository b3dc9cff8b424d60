/*
 * Registers the Kestrix.ActivationFlow QML module, version 1.0. The shared UI types are registered
 * first, then this module's C++ types, then its QML files from the ":/Kestrix/ActivationFlow"
 * resource prefix. A once-flag makes repeated or concurrent calls register everything a single
 * time.
 */
#include "kestrix_mobile/activation_flow/register_activation_flow_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/activation_flow/activation_analytics.h"
#include "kestrix_mobile/activation_flow/activation_features.h"
#include "kestrix_mobile/activation_flow/activation_flow.h"
#include "kestrix_mobile/activation_flow/activation_profile.h"
#include "kestrix_mobile/activation_flow/scanning_page_controller.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerActivationFlowTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.ActivationFlow";
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    // QML can use ActivationFlow and ActivationProfile objects that are handed to it but cannot
    // create them; trying to do so fails with `provided` as the message.
    qmlRegisterUncreatableType<ActivationFlow>(uri, 1, 0, "ActivationFlow", provided);
    qmlRegisterUncreatableType<ActivationProfile>(uri, 1, 0, "ActivationProfile", provided);
    qmlRegisterType<ScanningPageController>(uri, 1, 0, "ScanningPageController");
    // Each engine calls this factory once and gets a new instance; by Qt's rules that engine owns
    // a singleton returned this way.
    qmlRegisterSingletonType<ActivationFeatures>(
        uri, 1, 0, "ActivationFeatures", [](QQmlEngine*, QJSEngine*) -> QObject* { return new ActivationFeatures; });
    qmlRegisterSingletonType<ActivationAnalytics>(
        uri, 1, 0, "ActivationAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* { return new ActivationAnalytics; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/ActivationFlow"));
  });
}

}  // namespace kestrix::mobile

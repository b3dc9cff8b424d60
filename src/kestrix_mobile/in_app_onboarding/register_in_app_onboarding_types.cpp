/*
 * Registers the onboarding module's QML types once per process, after the walkthrough and
 * hidden-app scan modules whose pages and tiles it reuses.
 */
#include "kestrix_mobile/in_app_onboarding/register_in_app_onboarding_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/activation_flow/register_activation_flow_types.h"
#include "kestrix_mobile/in_app_onboarding/in_app_features.h"
#include "kestrix_mobile/in_app_onboarding/in_app_onboarding.h"
#include "kestrix_mobile/in_app_onboarding/in_app_scan_flow.h"
#include "kestrix_mobile/in_app_onboarding/option_selection.h"
#include "kestrix_mobile/in_app_onboarding/scan_flow_timer.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "shared_ui/kit/qml_file_types.h"

namespace kestrix::mobile {

void registerInAppOnboardingTypes() {
  static std::once_flag once;
  // call_once makes later calls do nothing, so any caller may invoke this freely; the two
  // dependency registrations run inside it and so also run only once.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.InAppOnboarding";
    // The scanning page and the percentage tile come from the walkthrough, the app tiles
    // from the hidden-app scan.
    registerActivationFlowTypes();
    registerSpywareScanTypes();
    // QML can name these two types and receive instances from C++ but cannot create them; an
    // attempt to create one fails with the given message.
    qmlRegisterUncreatableType<InAppOnboarding>(uri, 1, 0, "InAppOnboarding",
                                                QStringLiteral("Provided by the app's services"));
    qmlRegisterUncreatableType<InAppScanFlow>(uri, 1, 0, "InAppScanFlow",
                                              QStringLiteral("Provided by the app's services"));
    qmlRegisterType<OptionSelection>(uri, 1, 0, "OptionSelection");
    qmlRegisterType<ScanFlowTimer>(uri, 1, 0, "ScanFlowTimer");
    // The factory runs once per QML engine, so each engine gets its own InAppFeatures.
    qmlRegisterSingletonType<InAppFeatures>(
        uri, 1, 0, "InAppFeatures", [](QQmlEngine*, QJSEngine*) -> QObject* { return new InAppFeatures; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/InAppOnboarding"));
  });
}

}  // namespace kestrix::mobile

/*
 * Registers the Kestrix.AdBlocker QML module once per process. The shared UI types are registered
 * first, then the two C++ types that QML may use but not create, and then the QML files under the
 * module's resource folder.
 */
#include "kestrix_mobile/ad_blocker/register_ad_blocker_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/ad_blocker/ad_blocker_screens.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerAdBlockerTypes() {
  // std::call_once runs the body only once, however many times this is called. A concurrent call
  // waits until the first one has finished.
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.AdBlocker";
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    qmlRegisterUncreatableType<AdBlockerCubit>(uri, 1, 0, "AdBlockerCubit", provided);
    qmlRegisterUncreatableType<AdBlockerScreens>(uri, 1, 0, "AdBlockerScreens", provided);
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/AdBlocker"));
  });
}

}  // namespace kestrix::mobile

#include "kestrix_mobile/screen_unlock/register_screen_unlock_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/screen_unlock/screen_unlock_analytics.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_cubit.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_cubit.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerScreenUnlockTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.ScreenUnlock";
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    qmlRegisterUncreatableType<ScreenUnlockCubit>(uri, 1, 0, "ScreenUnlockCubit", provided);
    qmlRegisterUncreatableType<ScreenUnlockTutorialCubit>(uri, 1, 0, "ScreenUnlockTutorialCubit", provided);
    qmlRegisterSingletonType<ScreenUnlockAnalytics>(
        uri, 1, 0, "ScreenUnlockAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* { return new ScreenUnlockAnalytics; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/ScreenUnlock"));
  });
}

}  // namespace kestrix::mobile

#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/spy_cam_detector/spy_cam_analytics.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_cubit.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_flow.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerSpyCamDetectorTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.SpyCamDetector";
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    qmlRegisterUncreatableType<SpyCamDetectorFlow>(uri, 1, 0, "SpyCamDetectorFlow", provided);
    qmlRegisterUncreatableType<SpyCamDetectorCubit>(uri, 1, 0, "SpyCamDetectorCubit", provided);
    qmlRegisterSingletonType<SpyCamAnalytics>(
        uri, 1, 0, "SpyCamAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* { return new SpyCamAnalytics; });
    // The web engine draws through contexts shared with the application's, which only an
    // application that asked for them before it was made has; without them the engine crashes
    // the process on its first page, so the sheet links to the page instead.
    qmlRegisterSingletonType(uri, 1, 0, "DevicePageSupport", [](QQmlEngine*, QJSEngine* js) {
      QJSValue support = js->newObject();
      support.setProperty(QStringLiteral("embedded"), QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
      return support;
    });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/SpyCamDetector"));
  });
}

}  // namespace kestrix::mobile

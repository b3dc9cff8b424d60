/*
 * Registers the navigation module's QML types under one URI, guarded so that registration runs
 * only once however often it is called.
 */
#include "platform/navigation/register_navigation_types.h"

#include <QQmlEngine>
#include <mutex>

#include "platform/navigation/local_history_entry.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"
#include "platform/navigation/screen_layout.h"

namespace kestrix::platform {

void registerNavigationTypes() {
  static std::once_flag once;
  // std::call_once also makes concurrent first calls from several threads register just once.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.Navigation";
    qmlRegisterType<Navigator>(uri, 1, 0, "Navigator");
    qmlRegisterType<LocalHistoryEntry>(uri, 1, 0, "LocalHistoryEntry");
    qmlRegisterUncreatableType<Route>(uri, 1, 0, "Route", QStringLiteral("Routes are made by navigators"));
    // These factories create the singleton object for each engine that asks for it, and the QML
    // engine owns what they return.
    qmlRegisterSingletonType<Navigation>(uri, 1, 0, "Navigation",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new Navigation; });
    qmlRegisterSingletonType<ScreenLayout>(uri, 1, 0, "ScreenLayout",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new ScreenLayout; });
  });
}

}  // namespace kestrix::platform

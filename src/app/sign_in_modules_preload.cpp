/*
 * Creates an asynchronous QML component for the sign-in modules file; the pointer is not kept, and
 * the engine, as its parent, deletes it.
 */
#include "app/sign_in_modules_preload.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace kestrix::app {

void preloadSignInModules(QQmlEngine& engine) {
  new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/Kestrix/App/SignInModules.qml")), QQmlComponent::Asynchronous,
                    &engine);
}

}  // namespace kestrix::app

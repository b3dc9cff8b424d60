/*
 * Starts an asynchronous load of the welcome animation component and keeps no handle to it here.
 */
#include "app/welcome_preload.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace kestrix::app {

void preloadWelcomeAnimation(QQmlEngine& engine) {
  new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/Kestrix/App/WelcomeAnimation.qml")),
                    QQmlComponent::Asynchronous, &engine);
}

}  // namespace kestrix::app

/*
 * Starts an asynchronous component load whose pointer is not kept; the engine, as its parent, owns
 * and deletes it.
 */
#include "app/qml_preload.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>

namespace kestrix::app {

void preloadQmlFile(QQmlEngine& engine, const QString& url) {
  new QQmlComponent(&engine, QUrl(url), QQmlComponent::Asynchronous, &engine);
}

}  // namespace kestrix::app

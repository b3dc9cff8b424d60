#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace kestrix::shared_ui {

// Makes the network managers of a QML engine: they serve local addresses (file:, qrc:,
// data:) and refuse every other with a failed reply and a warning, so no QML item (an Image,
// a Loader, XMLHttpRequest) fetches from the network on its own. Pictures from the network
// go through NetworkImage and the App's HTTP client. Install it before the engine loads
// anything; it must outlive the engine.
class LocalOnlyNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
 public:
  // Called on any of the engine's threads.
  QNetworkAccessManager* create(QObject* parent) override;
};

}  // namespace kestrix::shared_ui

#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>
#include <QUrl>
#include <memory>

#include <qcoro/qcorotask.h>

#include "shared_ui/network_image/network_image_provider.h"

namespace kestrix::shared_ui {

// One picture being fetched for NetworkImageProvider. It lives on the HTTP client's
// thread, where it fetches and decodes; the engine's loading thread reads the outcome once
// finished() has been emitted, and may cancel() it from there. It finishes exactly once.
class NetworkImageResponse : public QQuickImageResponse {
  Q_OBJECT
 public:
  NetworkImageResponse(std::shared_ptr<platform::HttpClient> http, QString id, QSize requestedSize,
                       NetworkImageProvider::Limits limits);

  // Starts the fetch; call on the object's thread.
  void start();

  QQuickTextureFactory* textureFactory() const override;
  QString errorString() const override { return error_; }
  void cancel() override;

 private:
  QCoro::Task<> fetch();
  void finish(QImage image, QString error);

  std::shared_ptr<platform::HttpClient> http_;
  QString id_;
  QSize requestedSize_;
  NetworkImageProvider::Limits limits_;
  QImage image_;
  QString error_;
  bool finished_ = false;
};

}  // namespace kestrix::shared_ui

#include "shared_ui/network_image/network_image_response.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

#include "platform/async/detach.h"
#include "platform/http/http_client.h"
#include "platform/http/redacted_url.h"

namespace kestrix::shared_ui {
namespace {

// The picture a response carries, no larger than `requestedSize` when one is given; throws
// with the reason, after the address as logs may show it, when there is none to use.
QImage pictureOf(const platform::HttpResponse& response, const QString& shownUrl,
                 QSize requestedSize, int maxSide) {
  const auto refuse = [&shownUrl](const QString& reason) {
    return std::runtime_error((shownUrl + QStringLiteral(": ") + reason).toStdString());
  };
  if (response.statusCode < 200 || response.statusCode >= 300) {
    throw refuse(QStringLiteral("answered %1").arg(response.statusCode));
  }
  QBuffer buffer;
  buffer.setData(response.body);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid()) throw refuse(QStringLiteral("not a picture"));
  if (size.width() > maxSide || size.height() > maxSide) {
    throw refuse(QStringLiteral("a picture of %1 x %2 is larger than %3 x %3")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(maxSide));
  }
  if (requestedSize.width() > 0 || requestedSize.height() > 0) {
    const QSize bounds(requestedSize.width() > 0 ? requestedSize.width() : size.width(),
                       requestedSize.height() > 0 ? requestedSize.height() : size.height());
    const QSize scaled = size.scaled(bounds, Qt::KeepAspectRatio);
    if (scaled.width() < size.width()) reader.setScaledSize(scaled);
  }
  QImage image = reader.read();
  if (image.isNull()) throw refuse(reader.errorString());
  return image;
}

}  // namespace

NetworkImageResponse::NetworkImageResponse(std::shared_ptr<platform::HttpClient> http, QString id,
                                           QSize requestedSize, NetworkImageProvider::Limits limits)
    : http_(std::move(http)), id_(std::move(id)), requestedSize_(requestedSize), limits_(limits) {}

void NetworkImageResponse::start() { detach(fetch(), QStringLiteral("network image")); }

QCoro::Task<> NetworkImageResponse::fetch() {
  const QPointer<NetworkImageResponse> self(this);
  // NetworkImage percent-encodes the whole address into the image's id.
  const QUrl url(QUrl::fromPercentEncoding(id_.toUtf8()), QUrl::StrictMode);
  QImage image;
  QString error;
  try {
    platform::HttpRequest request{.url = url, .maxBodyBytes = limits_.maxBytes};
    QCoro::Task<platform::HttpResponse> sending = http_->send(std::move(request));
    const platform::HttpResponse response = co_await std::move(sending);
    if (!self) co_return;
    image = pictureOf(response, platform::redactedUrl(url), requestedSize_, limits_.maxSide);
  } catch (const std::exception& failure) {
    // The HTTP client's texts show the address redacted, as pictureOf's do.
    error = QString::fromUtf8(failure.what());
  }
  if (!self) co_return;
  finish(std::move(image), std::move(error));
}

void NetworkImageResponse::cancel() {
  // Called from the engine's loading thread; the response is deleted only once finished.
  QMetaObject::invokeMethod(this, [this] { finish({}, QStringLiteral("cancelled")); }, Qt::QueuedConnection);
}

void NetworkImageResponse::finish(QImage image, QString error) {
  if (finished_) return;
  finished_ = true;
  image_ = std::move(image);
  error_ = std::move(error);
  emit finished();
}

QQuickTextureFactory* NetworkImageResponse::textureFactory() const {
  return image_.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image_);
}

}  // namespace kestrix::shared_ui

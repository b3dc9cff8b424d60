#include "fakes/account/fake_content_delivery.h"

namespace kestrix::fakes {

void FakeContentDelivery::setLatestIosVersion(const QString& supportArticleId, const QString& version) {
  const QString path = QStringLiteral("/last-ios-version-config/") +
                       QString::fromLatin1(QUrl::toPercentEncoding(supportArticleId)) +
                       QStringLiteral("/config.txt");
  server_.setRoute("GET", QUrl(path).path(QUrl::FullyEncoded),
                   FakeHttpResponse{.status = 200,
                                    .headers = {{"Content-Type", "text/plain"}},
                                    .body = version.toUtf8() + '\n'});
}

}  // namespace kestrix::fakes

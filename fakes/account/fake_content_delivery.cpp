/*
 * Serves the latest-OS-version files as fixed routes, and everything else through one fallback
 * that reads files from a directory. The fallback uses the shared fileTags_ for each file and
 * records each answer in fileRequests_.
 */
#include "fakes/account/fake_content_delivery.h"

#include "fakes/account/served_file_response.h"

namespace kestrix::fakes {
namespace {

QString latestVersionPath(const QString& supportArticleId) {
  const QString path = QStringLiteral("/last-ios-version-config/") +
                       QString::fromLatin1(QUrl::toPercentEncoding(supportArticleId)) +
                       QStringLiteral("/config.txt");
  // The article id is percent-encoded into one segment, so the route is registered in encoded
  // form: "a b" gives "/last-ios-version-config/a%20b/config.txt".
  return QUrl(path).path(QUrl::FullyEncoded);
}

}  // namespace

void FakeContentDelivery::serveFilesFrom(const QString& directory) {
  server_.setFallback([this, directory](const RecordedHttpRequest& request) {
    FakeHttpResponse response = servedFileResponse(directory, request, fileTags_);
    // Recorded after the response is built, with the status actually answered, 404s included.
    fileRequests_.append({request.method, request.path, response.status});
    return response;
  });
}

void FakeContentDelivery::withdrawLatestIosVersion(const QString& supportArticleId) {
  // Replaces the article's route with a bare 404 that has no body.
  server_.setRoute("GET", latestVersionPath(supportArticleId), FakeHttpResponse{.status = 404});
}

void FakeContentDelivery::setLatestIosVersion(const QString& supportArticleId, const QString& version) {
  server_.setRoute("GET", latestVersionPath(supportArticleId),
                   FakeHttpResponse{.status = 200,
                                    .headers = {{"Content-Type", "text/plain"}},
                                    .body = version.toUtf8() + '\n'});
}

}  // namespace kestrix::fakes

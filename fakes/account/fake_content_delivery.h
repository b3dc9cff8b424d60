#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include "fakes/account/file_entity_tags.h"
#include "fakes/http/fake_http_server.h"

namespace kestrix::fakes {

// The content-delivery network on its own port. Serves the latest-OS-version files
// "/last-ios-version-config/<support-article id>/config.txt" and, once given a directory,
// every file under it at its relative path (the tutorial videos, see servedFileResponse);
// other files answer 404.
class FakeContentDelivery {
 public:
  // One answer of the file routes.
  struct FileRequest {
    QByteArray method;
    QString path;
    int status = 0;
  };

  explicit FakeContentDelivery(ListeningSocket socket = {}) : server_(std::move(socket)) {}

  FakeHttpServer& server() { return server_; }
  // The app's "contentDelivery.baseUrl".
  QUrl origin() const { return originOn(server_.port()); }
  static QUrl originOn(quint16 port) { return FakeHttpServer::localUrl(port, QString()); }
  // The file's text is the version followed by a line break.
  void setLatestIosVersion(const QString& supportArticleId, const QString& version);
  // The file of that article answers 404 from now on.
  void withdrawLatestIosVersion(const QString& supportArticleId);
  // Serves the files under `directory` from now on.
  void serveFilesFrom(const QString& directory);
  // What the file routes answered, oldest first.
  const QList<FileRequest>& fileRequests() const { return fileRequests_; }

 private:
  FakeHttpServer server_;
  FileEntityTags fileTags_;
  QList<FileRequest> fileRequests_;
};

}  // namespace kestrix::fakes

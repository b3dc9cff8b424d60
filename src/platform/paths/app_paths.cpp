/*
 * Resolves the data root to a clean absolute path, derives the three subdirectory paths from it
 * and makes each private during construction. temporary() builds the same layout inside a
 * QTemporaryDir, which every copy holds through a shared pointer.
 */
#include "platform/paths/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <system_error>

#include "platform/paths/private_directory.h"

namespace kestrix::platform {

AppPaths::AppPaths(const QString& dataRoot) : AppPaths(dataRoot, nullptr) {}

// The initializers run in declaration order, so dataRoot_ is already cleaned when
// applicationSupportDirOf and the other paths read it.
AppPaths::AppPaths(const QString& dataRoot, std::shared_ptr<QTemporaryDir> temporaryRoot)
    : temporaryRoot_(std::move(temporaryRoot)),
      dataRoot_(QDir::cleanPath(QFileInfo(dataRoot).absoluteFilePath())),
      applicationSupportDir_(applicationSupportDirOf(dataRoot_)),
      documentsDir_(dataRoot_ + QStringLiteral("/documents")),
      cachesDir_(dataRoot_ + QStringLiteral("/caches")) {
  // An existing root is the host's to manage; only what this class creates is made private.
  if (!QFileInfo::exists(dataRoot_)) ensurePrivateDirectory(dataRoot_);
  // The subdirectories are created or narrowed to 0700 even under a root that already existed.
  ensurePrivateDirectory(applicationSupportDir_);
  ensurePrivateDirectory(documentsDir_);
  ensurePrivateDirectory(cachesDir_);
}

QString AppPaths::applicationSupportDirOf(const QString& dataRoot) {
  return QDir::cleanPath(QFileInfo(dataRoot).absoluteFilePath()) + QStringLiteral("/application-support");
}

AppPaths AppPaths::temporary() {
  auto root = std::make_shared<QTemporaryDir>();
  if (!root->isValid()) {
    throw std::system_error(std::make_error_code(std::errc::io_error),
                            root->errorString().toStdString());
  }
  // The path is read before root is moved into the constructor.
  const QString path = root->path();
  return AppPaths(path, std::move(root));
}

}  // namespace kestrix::platform

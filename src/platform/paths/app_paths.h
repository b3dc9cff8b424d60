#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;

namespace kestrix::platform {

// The app's own directories under the host's data directory: the application-support
// directory (record boxes, state snapshots), the documents directory (analytics state,
// photos) and the caches directory (downloaded files the App can fetch again). All are
// private to the user (0700); files in them are written with writePrivateFile(). Copies
// share the directories.
class AppPaths {
 public:
  // Uses `dataRoot`, creating it (0700) when it does not exist, and creates or tightens the
  // three directories under it. Throws std::system_error when that fails.
  explicit AppPaths(const QString& dataRoot);

  // Where the application-support directory under `dataRoot` is; creates nothing.
  static QString applicationSupportDirOf(const QString& dataRoot);

  // Directories under a new temporary directory, removed with the last copy.
  static AppPaths temporary();

  const QString& dataRoot() const { return dataRoot_; }
  const QString& applicationSupportDir() const { return applicationSupportDir_; }
  const QString& documentsDir() const { return documentsDir_; }
  const QString& cachesDir() const { return cachesDir_; }

 private:
  AppPaths(const QString& dataRoot, std::shared_ptr<QTemporaryDir> temporaryRoot);

  std::shared_ptr<QTemporaryDir> temporaryRoot_;
  QString dataRoot_;
  QString applicationSupportDir_;
  QString documentsDir_;
  QString cachesDir_;
};

}  // namespace kestrix::platform

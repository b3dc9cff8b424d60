#pragma once

#include <memory>

#include "analytics/state/store.h"

namespace kestrix::analytics {

// Keeps each key in the file "<documents directory>/analytics-flutter-<key>.json" (UTF-8
// JSON, mode 0600). A missing file or one holding exactly "{}" reads as nothing; anything
// else must parse as a JSON object of at most platform::kLargestJsonObjectFile (only that
// much and a byte are read, so a device that never ends is refused at once). A file that will
// not open or read is a StoreReadError. Writes replace the file atomically (temporary file,
// then rename), so a crash leaves the old content or the new, never a mix. File work runs on
// the caller's thread inside the task (the files are small).
class StoreImpl : public Store {
 public:
  // An empty `documentsDir` means the platform has none: every read and write then fails
  // with PlatformNotSupportedError.
  explicit StoreImpl(QString documentsDir);

  // The file of `key`; throws PlatformNotSupportedError without a documents directory.
  QString fileFor(const QString& key) const;

  QCoro::Task<std::optional<Json>> getPersisted(QString key) override;
  QCoro::Task<> setPersisted(QString key, Json value) override;

 private:
  std::optional<Json> readFile(const QString& key) const;
  void writeFile(const QString& key, const Json& value) const;

  QString documentsDir_;
};

// The file store of the client, over the documents directory.
std::shared_ptr<Store> storeFactory(const QString& documentsDir);

}  // namespace kestrix::analytics

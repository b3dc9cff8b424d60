#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// A private file (mode 0600, whatever the umask) written in pieces beside its target and
// moved into place whole by commit(): readers of the target see the old content or the new,
// never a part, also after a crash. Until commit() the pieces sit in a hidden temporary
// file in the target's directory, which destruction without commit() removes.
// Every failure throws std::system_error naming the target.
class StagedPrivateFile {
 public:
  // Creates the temporary file; throws when the directory cannot take it.
  explicit StagedPrivateFile(const QString& targetPath);
  ~StagedPrivateFile();
  StagedPrivateFile(const StagedPrivateFile&) = delete;
  StagedPrivateFile& operator=(const StagedPrivateFile&) = delete;

  // Removes the temporary files that writes of `targetPath` left beside it when the process
  // was killed before they were committed or destroyed. Only for a target no other process
  // writes at the same time.
  static void removeLeftovers(const QString& targetPath);

  void append(const QByteArray& data);
  // Flushes the pieces to disk and replaces the target with them.
  void commit();

 private:
  QString targetPath_;
  QByteArray temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace kestrix::platform

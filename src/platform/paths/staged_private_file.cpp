/*
 * Writes new content through a hidden temporary file beside the target. The constructor creates
 * the file with mkstemp, append writes through its descriptor, and commit flushes it, renames it
 * over the target and syncs the folder. An uncommitted object deletes its temporary on
 * destruction, and removeLeftovers deletes files matching the same name pattern.
 */
#include "platform/paths/staged_private_file.h"

#include "platform/paths/file_descriptor_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kestrix::platform {

namespace {

// A target's temporary files are hidden beside it: ".<name>." and the characters that
// mkstemp() puts in place of these.
constexpr char kUniqueEnd[] = "XXXXXX";

QString temporaryStart(const QFileInfo& target) { return u'.' + target.fileName() + u'.'; }

}  // namespace

StagedPrivateFile::StagedPrivateFile(const QString& targetPath) : targetPath_(targetPath) {
  const QFileInfo info(targetPath);
  // mkstemp() creates the file with mode 0600 regardless of the umask.
  temporary_ = QFile::encodeName(info.absolutePath() + u'/' + temporaryStart(info) + QLatin1String(kUniqueEnd));
  // mkstemp rewrites the trailing XXXXXX in temporary_ in place, so the buffer holds the real name
  // afterwards.
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) throwFileError(errno, QStringLiteral("Cannot create a file next to"), targetPath_);
}

StagedPrivateFile::~StagedPrivateFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temporary_.constData());
}

void StagedPrivateFile::removeLeftovers(const QString& targetPath) {
  const QFileInfo info(targetPath);
  const QDir folder = info.absoluteDir();
  const QString start = temporaryStart(info);
  // sizeof counts the terminating NUL, hence the minus one: for "a.json" the prefix ".a.json." is
  // 8 characters long and a temporary name is 14.
  const qsizetype length = start.size() + qsizetype(sizeof kUniqueEnd) - 1;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.size() == length && name.startsWith(start)) QFile::remove(folder.filePath(name));
  }
}

void StagedPrivateFile::append(const QByteArray& data) {
  writeAll(fd_, data, targetPath_);
}

void StagedPrivateFile::commit() {
  if (::fsync(fd_) != 0) throwFileError(errno, QStringLiteral("Cannot write"), targetPath_);
  ::close(fd_);
  // fd_ is cleared so the destructor does not close the descriptor a second time.
  fd_ = -1;
  const QFileInfo info(targetPath_);
  if (::rename(temporary_.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
    throwFileError(errno, QStringLiteral("Cannot replace"), targetPath_);
  }
  committed_ = true;
  syncDirectory(info.absolutePath());
}

}  // namespace kestrix::platform

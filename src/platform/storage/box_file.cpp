/*
 * Keeps a box in one append-only file. The file starts with a header (magic, version, flags, and
 * for an encrypted box a sealed key check), followed by frames. Each frame has a 12-byte header
 * (body length, body CRC, and a CRC of those 8 bytes) and then its body, sealed when a cipher is
 * set. open takes a non-blocking exclusive flock, creating an absent file through a temporary file
 * and a rename. readFrames replays frames through a handler, cuts off a torn tail and marks the
 * file broken on damage. append writes each frame at m_size and flushes it, and rewrite replaces
 * the whole file through a temporary file and a rename, which also clears the broken state.
 */
#include "platform/storage/box_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtEndian>
#include <algorithm>
#include <cerrno>

#include "platform/paths/file_descriptor_io.h"
#include "platform/storage/box_cipher.h"
#include "platform/storage/box_in_use_error.h"
#include "platform/storage/crc32.h"
#include "platform/storage/storage_error.h"

Q_LOGGING_CATEGORY(lcBoxFile, "kestrix.storage")

namespace kestrix::platform {

namespace {

// Four identifying bytes at the start of every box file; readHeader rejects files without them.
constexpr char kMagic[4] = {'K', 'X', 'R', 'B'};
constexpr quint8 kVersion = 1;
constexpr quint8 kFlagEncrypted = 0x01;
// Magic (4 bytes), version, flags and two zero reserved bytes make 8.
constexpr qsizetype kPrefixSize = 8;
// Three 4-byte fields: body length, body CRC and header CRC.
constexpr qsizetype kFrameHeaderSize = 12;
// Appended to the key check's associated data, so the header's seal and the frame seals, which use
// prefix(true) alone, are bound to different associated data.
const QByteArray kKeyCheckContext = QByteArrayLiteral("key check");

QString systemError(const QString& what, int error) {
  return QStringLiteral("%1: %2").arg(what, qt_error_string(error));
}

// The prefix is the same for every encrypted box, so every frame is sealed with the same
// associated data.
QByteArray prefix(bool encrypted) {
  QByteArray bytes(kMagic, 4);
  bytes.append(char(kVersion));
  bytes.append(char(encrypted ? kFlagEncrypted : 0));
  bytes.append(2, '\0');
  return bytes;
}

void appendUint32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

quint32 uint32At(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// pwrite writes at an explicit offset and leaves the descriptor's position alone. The loop resumes
// after short writes and retries on EINTR.
bool writeAll(int fd, const QByteArray& data, qint64 offset) {
  qsizetype written = 0;
  while (written < data.size()) {
    const ssize_t n = ::pwrite(fd, data.constData() + written, size_t(data.size() - written),
                               off_t(offset + written));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += n;
  }
  return true;
}

QByteArray readAll(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    throw StorageError(systemError(QStringLiteral("Cannot read box file"), errno));
  }
  // The buffer is sized from fstat. The loop stops at end of file, and truncate() trims the buffer
  // if fewer bytes arrived.
  QByteArray contents(qsizetype(status.st_size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::pread(fd, contents.data() + done, size_t(contents.size() - done), done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      throw StorageError(systemError(QStringLiteral("Cannot read box file"), errno));
    }
    if (n == 0) break;
    done += n;
  }
  contents.truncate(done);
  return contents;
}

// LOCK_NB makes a second opener fail at once instead of waiting. The descriptor is closed before
// throwing, so callers never have to release it.
void lockOrThrow(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      throw BoxInUseError(QStringLiteral("Box file is in use by another process"));
    }
    throw StorageError(systemError(QStringLiteral("Cannot lock box file"), error));
  }
}

// Flushes the directory entry of the box file at `filePath`.
void syncParentDirectory(const QString& filePath) {
  // A rename is durable only once its directory is flushed. Failure is only logged, because the
  // file's own data has already been synced.
  const QString directory = QFileInfo(filePath).absolutePath();
  if (!syncDirectory(directory)) {
    qCWarning(lcBoxFile) << "Cannot flush directory" << directory << qt_error_string(errno);
  }
}

// Boxes written before files were created 0600 may be readable by others.
void makePrivate(int fd, const QString& path) {
  struct stat status {};
  // Any group or other permission bit triggers the chmod; for example, 0644 has bits 0044 set and
  // becomes 0600.
  if (::fstat(fd, &status) == 0 && (status.st_mode & 0077) == 0) return;
  if (::fchmod(fd, 0600) != 0) {
    qCWarning(lcBoxFile) << "Cannot make" << path << "private:" << qt_error_string(errno);
  }
}

// Creates or truncates the path with owner-only permissions and locks it, so a leftover temporary
// file is overwritten.
int createExclusive(const QString& path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw StorageError(systemError(QStringLiteral("Cannot create box file"), errno));
  }
  lockOrThrow(fd);
  return fd;
}

}  // namespace

BoxFile::BoxFile(QString path, std::unique_ptr<BoxCipher> cipher)
    : m_path(std::move(path)), m_cipher(std::move(cipher)) {}

BoxFile::~BoxFile() {
  if (m_fd >= 0) ::close(m_fd);
}

std::unique_ptr<BoxFile> BoxFile::open(const QString& path,
                                       const std::optional<QByteArray>& encryptionKey) {
  std::unique_ptr<BoxCipher> cipher;
  if (encryptionKey) cipher = std::make_unique<BoxCipher>(*encryptionKey);
  std::unique_ptr<BoxFile> file(new BoxFile(path, std::move(cipher)));

  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
  // Only a missing file is created; every other open error throws.
  if (fd < 0 && errno == ENOENT) {
    file->create();
    return file;
  }
  if (fd < 0) {
    throw StorageError(systemError(QStringLiteral("Cannot open box file"), errno));
  }
  lockOrThrow(fd);
  file->m_fd = fd;
  makePrivate(fd, path);
  // A compaction that never reached its rename leaves its file behind.
  ::unlink(QFile::encodeName(path + QStringLiteral(".tmp")).constData());
  // The size is taken from the end of the file as it stands. m_headerSize stays 0, so readFrames
  // parses the header, and a torn tail is trimmed there.
  file->m_size = ::lseek(fd, 0, SEEK_END);
  return file;
}

bool BoxFile::isEncrypted() const { return m_cipher != nullptr; }

bool BoxFile::hasKey(const QByteArray& key) const { return m_cipher && m_cipher->hasKey(key); }

qint64 BoxFile::size() const { return m_size; }

qint64 BoxFile::headerSize() const { return m_headerSize; }

qint64 BoxFile::frameOverhead() const {
  return kFrameHeaderSize + (m_cipher ? BoxCipher::kOverhead : 0);
}

QByteArray BoxFile::header() const {
  QByteArray bytes = prefix(isEncrypted());
  // An encrypted header is the prefix, a seal of nothing (nonce and tag, 28 bytes) and the CRC, 40
  // bytes in all; a plain one is 8 + 4 = 12 bytes.
  if (m_cipher) bytes.append(m_cipher->seal({}, bytes + kKeyCheckContext));
  appendUint32(bytes, crc32(bytes));
  return bytes;
}

QByteArray BoxFile::frame(const QByteArray& payload) const {
  const QByteArray body = m_cipher ? m_cipher->seal(payload, prefix(true)) : payload;
  QByteArray bytes;
  bytes.reserve(kFrameHeaderSize + body.size());
  // The header CRC lets readFrames tell a damaged frame header from a length or body that was
  // never fully written.
  appendUint32(bytes, quint32(body.size()));
  appendUint32(bytes, crc32(body));
  appendUint32(bytes, crc32(bytes));
  bytes.append(body);
  return bytes;
}

void BoxFile::create() {
  const QString temporary = m_path + QStringLiteral(".tmp");
  // The header is written to a temporary file and renamed, so the final path never holds a partial
  // header.
  const int fd = createExclusive(temporary);
  const QByteArray bytes = header();
  if (!writeAll(fd, bytes, 0) || ::fsync(fd) != 0 ||
      ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()) !=
          0) {
    const int error = errno;
    ::close(fd);
    ::unlink(QFile::encodeName(temporary).constData());
    throw StorageError(systemError(QStringLiteral("Cannot create box file"), error));
  }
  syncParentDirectory(m_path);
  // After the rename, the temporary's descriptor and lock refer to the file at m_path.
  m_fd = fd;
  m_size = bytes.size();
  m_headerSize = bytes.size();
}

void BoxFile::readHeader(const QByteArray& contents) {
  // The smallest valid header is the 8-byte prefix plus its 4-byte CRC.
  if (contents.size() < kPrefixSize + 4 || !contents.startsWith(QByteArrayView(kMagic, 4))) {
    throw StorageError(QStringLiteral("Not a box file"));
  }
  if (quint8(contents[4]) != kVersion) {
    throw StorageError(QStringLiteral("Unsupported box file version %1").arg(quint8(contents[4])));
  }
  const quint8 flags = quint8(contents[5]);
  if ((flags & ~kFlagEncrypted) != 0 || contents[6] != 0 || contents[7] != 0) {
    throw StorageError(QStringLiteral("Damaged box file header"));
  }
  const bool encrypted = (flags & kFlagEncrypted) != 0;
  // 12 bytes for a plain box, 40 for an encrypted one.
  const qsizetype size = kPrefixSize + (encrypted ? BoxCipher::kOverhead : 0) + 4;
  if (contents.size() < size ||
      crc32(QByteArrayView(contents).first(size - 4)) != uint32At(contents, size - 4)) {
    throw StorageError(QStringLiteral("Damaged box file header"));
  }
  if (encrypted && !m_cipher) {
    throw StorageError(QStringLiteral("The box is encrypted and needs its key"));
  }
  if (!encrypted && m_cipher) {
    throw StorageError(QStringLiteral("The box is not encrypted; it cannot be opened with a key"));
  }
  if (m_cipher) {
    const QByteArrayView check = QByteArrayView(contents).sliced(kPrefixSize, BoxCipher::kOverhead);
    // The CRC has already matched, so failing to open the key-check seal means the key differs
    // from the one the box was created with.
    if (!m_cipher->open(check, contents.first(kPrefixSize) + kKeyCheckContext)) {
      throw StorageError(QStringLiteral("Wrong encryption key for the box"));
    }
  }
  m_headerSize = size;
}

std::optional<QString> BoxFile::readFrames(const FrameHandler& handler) {
  const QByteArray contents = readAll(m_fd);
  // The header is parsed only when m_headerSize is still 0, that is, for a file that was opened
  // rather than created or rewritten.
  if (m_headerSize == 0) readHeader(contents);
  const QByteArray associatedData = prefix(true);

  qsizetype position = m_headerSize;
  bool torn = false;
  std::optional<QString> damage;
  while (position < contents.size()) {
    const qsizetype remaining = contents.size() - position;
    // A tail shorter than a frame header is treated as an unfinished write.
    if (remaining < kFrameHeaderSize) {
      torn = true;
      break;
    }
    const quint32 length = uint32At(contents, position);
    const quint32 bodyCrc = uint32At(contents, position + 4);
    if (crc32(QByteArrayView(contents).sliced(position, 8)) != uint32At(contents, position + 8)) {
      const auto tail = QByteArrayView(contents).sliced(position);
      // A bad header CRC followed only by zero bytes counts as a torn write; any non-zero byte
      // after it counts as damage.
      if (std::all_of(tail.begin(), tail.end(), [](char byte) { return byte == 0; })) {
        torn = true;
        break;
      }
      damage = QStringLiteral("Damaged record frame at offset %1").arg(position);
      break;
    }
    // A plain box's empty batch of an earlier version is a zero-length frame (read as a batch
    // of nothing); an encrypted frame always holds at least its seal.
    if (length == 0 && m_cipher) {
      damage = QStringLiteral("Empty record frame at offset %1").arg(position);
      break;
    }
    // A length that runs past the end of the file means the body was never fully written.
    if (qint64(length) > remaining - kFrameHeaderSize) {
      torn = true;
      break;
    }
    const qsizetype frameSize = kFrameHeaderSize + qsizetype(length);
    const QByteArrayView body =
        QByteArrayView(contents).sliced(position + kFrameHeaderSize, length);
    if (crc32(body) != bodyCrc) {
      // A body CRC mismatch in the last frame is a torn write. In an earlier frame it is damage,
      // because valid data may follow it.
      if (frameSize == remaining) {
        torn = true;
        break;
      }
      damage = QStringLiteral("Damaged record frame at offset %1").arg(position);
      break;
    }
    if (m_cipher) {
      std::optional<QByteArray> payload = m_cipher->open(body, associatedData);
      if (!payload) {
        // This throws rather than reporting damage, because the CRCs already matched; the body is
        // intact but does not open under this key.
        throw StorageError(
            QStringLiteral("Record frame at offset %1 cannot be decrypted").arg(position));
      }
      // The handler gets the full on-disk frame size; a 100-byte payload in an encrypted box takes
      // 12 + 28 + 100 = 140 bytes.
      handler(*payload, frameSize);
    } else {
      handler(body.toByteArray(), frameSize);
    }
    position += frameSize;
  }

  if (torn) {
    qCWarning(lcBoxFile) << "Dropping an unfinished write of" << (contents.size() - position)
                         << "bytes at the end of" << m_path;
    // The file is cut back to the end of the last good frame so the next append follows it
    // directly.
    if (::ftruncate(m_fd, position) != 0 || ::fdatasync(m_fd) != 0) {
      throw StorageError(systemError(QStringLiteral("Cannot cut off an unfinished write"), errno));
    }
  }
  // After damage, m_size stops at the bad frame even though bytes beyond it stay on disk.
  m_size = position;
  // Appending behind damage would hide the new frames; the file must be rewritten first.
  if (damage) m_broken = true;
  return damage;
}

void BoxFile::renameTo(const QString& target) {
  // The open descriptor and its lock follow the file to its new name.
  if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0) {
    throw StorageError(systemError(QStringLiteral("Cannot rename the box file"), errno));
  }
  syncParentDirectory(m_path);
}

qint64 BoxFile::append(const QByteArray& payload) {
  if (m_broken) {
    throw StorageError(QStringLiteral("The box takes no more writes until it is rewritten"));
  }
  const QByteArray bytes = frame(payload);
  // Frames are placed at m_size, not at the descriptor's position, which pwrite never moves.
  const bool written = writeAll(m_fd, bytes, m_size);
  if (written && ::fdatasync(m_fd) == 0) {
    // m_size advances only after the flush, so a failed append leaves it at the last durable
    // frame.
    m_size += bytes.size();
    return bytes.size();
  }
  const int error = errno;
  // Cut the unfinished frame off so that later frames do not follow a damaged one. After a
  // failed flush the state of the written pages is unknown, so the box stops taking writes.
  const bool cutOff = ::ftruncate(m_fd, m_size) == 0 && ::fdatasync(m_fd) == 0;
  // When the write failed but cutting it off succeeded, the box keeps taking writes. A write that
  // succeeded but could not be flushed, or a failed cut-off, marks it broken.
  if (written || !cutOff) m_broken = true;
  throw StorageError(systemError(QStringLiteral("Cannot write to the box"), error));
}

void BoxFile::rewrite(const QList<QByteArray>& payloads) {
  const QString temporary = m_path + QStringLiteral(".tmp");
  const int fd = createExclusive(temporary);
  // The whole new file is built in memory and written in one pass.
  QByteArray bytes = header();
  const qint64 headerSize = bytes.size();
  for (const QByteArray& payload : payloads) bytes.append(frame(payload));
  if (!writeAll(fd, bytes, 0) || ::fsync(fd) != 0 ||
      ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()) !=
          0) {
    const int error = errno;
    ::close(fd);
    ::unlink(QFile::encodeName(temporary).constData());
    throw StorageError(systemError(QStringLiteral("Cannot rewrite the box"), error));
  }
  ::close(m_fd);
  m_fd = fd;
  m_size = bytes.size();
  m_headerSize = headerSize;
  // A complete rewrite leaves no damaged frames behind, so appends are allowed again.
  m_broken = false;
  syncParentDirectory(m_path);
}

}  // namespace kestrix::platform

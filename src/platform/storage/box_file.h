#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kestrix::platform {

class BoxCipher;

// The log file of one box, locked against other processes while open.
//
// Layout: a header ("KXRB", version 1, flags with bit 0 = encrypted, two zero bytes; for an
// encrypted box a sealed empty block that proves the key; CRC-32 of all of it), then
// frames: body length (4 bytes LE), CRC-32 of the body, CRC-32 of those 8 bytes, body. The
// body is the payload, sealed with AES-256-GCM in an encrypted box. A plain frame with an
// empty body (earlier versions wrote one for an empty batch) is an empty payload.
//
// An append is durable (fdatasync) when it returns; a failed append is cut off again. On
// reading, an incomplete last frame (or a zero-filled tail) is a write that never finished:
// it is dropped and the file truncated. A frame whose checksums fail before the end is
// damage: reading stops there and answers it (the frames before it are intact), and the
// file takes no more writes until it is rewritten. Any other damage throws StorageError.
class BoxFile {
 public:
  using FrameHandler = std::function<void(const QByteArray& payload, qint64 frameSize)>;

  // Opens the file at `path`, creating it (atomically, 0600) when missing; an existing file
  // that others may read is tightened to 0600. Throws
  // StorageError for a damaged header, a wrong or missing key or a key given for a plain
  // box, BoxInUseError for a file locked by another process.
  static std::unique_ptr<BoxFile> open(const QString& path,
                                       const std::optional<QByteArray>& encryptionKey);
  ~BoxFile();
  BoxFile(const BoxFile&) = delete;
  BoxFile& operator=(const BoxFile&) = delete;

  bool isEncrypted() const;
  bool hasKey(const QByteArray& key) const;
  qint64 size() const;
  qint64 headerSize() const;
  // Bytes a frame adds around its payload.
  qint64 frameOverhead() const;

  // Calls `handler` with every frame's payload in file order, up to damage if there is
  // any; answers the damage found (where, what), nothing for an intact file.
  std::optional<QString> readFrames(const FrameHandler& handler);
  // Renames the file to `target`, keeping it open; rewrite() then starts a new file at the
  // box's path. Throws StorageError.
  void renameTo(const QString& target);
  // Appends one frame; answers its size.
  qint64 append(const QByteArray& payload);
  // Replaces the file atomically by one holding the header and these frames.
  void rewrite(const QList<QByteArray>& payloads);

 private:
  BoxFile(QString path, std::unique_ptr<BoxCipher> cipher);

  QByteArray header() const;
  QByteArray frame(const QByteArray& payload) const;
  void create();
  void attach(int fd);
  void readHeader(const QByteArray& contents);

  QString m_path;
  std::unique_ptr<BoxCipher> m_cipher;
  int m_fd = -1;
  qint64 m_size = 0;
  qint64 m_headerSize = 0;
  // Set after a failed flush, a failed append that could not be cut off, or damage found by
  // readFrames(): the box takes no more writes until rewrite().
  bool m_broken = false;
};

}  // namespace kestrix::platform

/*
 * Reads a file in 64 KiB pieces into a growing buffer until end of file or until limit + 1 bytes
 * are held.
 */
#include "platform/paths/bounded_read.h"

#include <QFile>
#include <algorithm>

namespace kestrix::platform {

std::optional<QByteArray> readAtMost(QFile& file, qint64 limit) {
  constexpr qint64 kPiece = 64 * 1024;
  QByteArray read;
  while (read.size() <= limit) {
    const qsizetype before = read.size();
    // With limit 100, a single piece of 101 bytes is requested, so the loop stops at 101 bytes.
    const qint64 wanted = std::min(kPiece, limit + 1 - before);
    read.resize(before + wanted);
    const qint64 got = file.read(read.data() + before, wanted);
    if (got < 0) return std::nullopt;
    read.resize(before + got);
    if (got == 0) break;
  }
  return read;
}

}  // namespace kestrix::platform

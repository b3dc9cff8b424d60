/*
 * Reads a bounded prefix of the file and accepts only 32 hexadecimal digits with surrounding
 * blanks. A missing, unreadable or blank file gives nullopt; anything else throws.
 */
#include "tessaly/machine_id_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/paths/bounded_read.h"

namespace kestrix::tessaly {
namespace {

constexpr qsizetype kDigits = 32;
// Room for the digits and the blanks around them; a longer file holds no machine id.
constexpr qsizetype kLongest = 64;

}  // namespace

std::optional<QByteArray> readMachineId(const QString& path) {
  // A folder is refused before any open, so callers can tell it from a missing file.
  if (QFileInfo(path).isDir()) throw std::invalid_argument("a folder");
  QFile file(path);
  const std::optional<QByteArray> prefix =
      file.open(QIODevice::ReadOnly) ? platform::readAtMost(file, kLongest) : std::nullopt;
  if (!prefix) return std::nullopt;
  const QByteArray id = prefix->trimmed();
  // A blank prefix within kLongest bytes counts as absent; a longer blank one falls through to the
  // throw.
  if (id.isEmpty() && prefix->size() <= kLongest) return std::nullopt;
  // For example, 31 or 33 digits, a 'g', or two ids on two lines all throw. Upper and lower case
  // digits are both accepted and kept as read.
  if (prefix->size() > kLongest || id.size() != kDigits ||
      !std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
    throw std::invalid_argument("a file that does not hold a machine id (32 hexadecimal digits on one line)");
  }
  return id;
}

}  // namespace kestrix::tessaly

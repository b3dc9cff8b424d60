#pragma once

#include <QByteArray>
#include <optional>

class QFile;

namespace kestrix::platform {

// What `file` (open for reading) holds from where it stands to its end, read in pieces and
// never more than `limit` + 1 bytes: a result longer than `limit` says the file holds more,
// also when it is a device that never ends (/dev/zero, /dev/urandom). A pipe is read until
// its writer closes it. nullopt when a read fails.
std::optional<QByteArray> readAtMost(QFile& file, qint64 limit);

}  // namespace kestrix::platform

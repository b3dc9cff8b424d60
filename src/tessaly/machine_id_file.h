#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrix::tessaly {

// The machine's identity as the file at `path` holds it (as /etc/machine-id does: 32
// hexadecimal digits on one line); nullopt when the file cannot be opened or read (missing)
// or is empty or blank. Only a short prefix is read, so an endless file (/dev/zero) is never
// read whole. Throws std::invalid_argument saying what the path names instead ("a folder", "a
// file that does not hold a machine id ...") when it is a folder or the file holds anything
// else.
std::optional<QByteArray> readMachineId(const QString& path);

}  // namespace kestrix::tessaly

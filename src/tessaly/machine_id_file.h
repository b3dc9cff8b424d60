#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrix::tessaly {

// The machine's identity as the file at `path` holds it (as /etc/machine-id does: 32
// hexadecimal digits on one line); nullopt when the file cannot be opened (missing, a
// folder) or is empty or blank. Only a short prefix is read, so an endless file (/dev/zero)
// is never read whole. Throws std::invalid_argument when the file holds anything else, saying
// so ("does not hold a machine id ...").
std::optional<QByteArray> readMachineId(const QString& path);

}  // namespace kestrix::tessaly

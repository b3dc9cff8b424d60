#pragma once

#include <QString>

namespace kestrix::platform {

// The marketing name of an iPhone hardware model identifier ("iPhone15,2" -> "iPhone 14 Pro",
// the simulator's "arm64" or "x86_64" -> "Simulator"). An identifier the table does not
// know is answered unchanged.
QString iosModelName(const QString& modelId);

}  // namespace kestrix::platform

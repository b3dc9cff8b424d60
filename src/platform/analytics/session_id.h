#pragma once

#include <QString>

namespace kestrix::platform {

// The analytics session identifier: a random (version-4) UUID in its usual dashed form,
// made on first use and kept for the life of the process.
QString sessionId();

}  // namespace kestrix::platform

/*
 * Defines the "HardwareProvider" logging category declared in the header.
 */
#include "kestrix_core/device/device_log.h"

namespace kestrix::core {

Q_LOGGING_CATEGORY(lcHardwareProvider, "HardwareProvider")

}  // namespace kestrix::core

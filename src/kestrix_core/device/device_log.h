#pragma once

#include <QLoggingCategory>

namespace kestrix::core {

// The log of the device facts and the geo-location lookup, named "HardwareProvider".
Q_DECLARE_LOGGING_CATEGORY(lcHardwareProvider)

}  // namespace kestrix::core

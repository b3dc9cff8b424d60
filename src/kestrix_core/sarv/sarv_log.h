#pragma once

#include <QLoggingCategory>

namespace kestrix::core {

// The breach monitor's debug lines, named "SarvRepo". They never carry breach data.
Q_DECLARE_LOGGING_CATEGORY(lcSarvRepo)

}  // namespace kestrix::core

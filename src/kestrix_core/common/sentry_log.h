#pragma once

#include <QLoggingCategory>

namespace kestrix::core {

// The log of crash reporting, named "SENTRY".
Q_DECLARE_LOGGING_CATEGORY(lcSentry)

}  // namespace kestrix::core

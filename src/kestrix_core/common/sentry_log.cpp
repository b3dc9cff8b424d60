/*
 * Defines the logging category that crash-reporting warnings are written under.
 */
#include "kestrix_core/common/sentry_log.h"

namespace kestrix::core {

Q_LOGGING_CATEGORY(lcSentry, "SENTRY")

}  // namespace kestrix::core

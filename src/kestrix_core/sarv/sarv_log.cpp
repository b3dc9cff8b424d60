/*
 * Defines the "SarvRepo" logging category that the header declares.
 */
#include "kestrix_core/sarv/sarv_log.h"

namespace kestrix::core {

Q_LOGGING_CATEGORY(lcSarvRepo, "SarvRepo")

}  // namespace kestrix::core

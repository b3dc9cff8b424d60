/*
 * Defines the unlock catcher's logging category, named "UnlockCatcher".
 */
#include "kestrix_core/screen_unlock/unlock_catcher_log.h"

namespace kestrix::core {

Q_LOGGING_CATEGORY(lcUnlockCatcher, "UnlockCatcher")

}  // namespace kestrix::core

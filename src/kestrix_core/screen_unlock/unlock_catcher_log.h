#pragma once

#include <QLoggingCategory>

namespace kestrix::core {

// The unlock catcher's log lines; they name a photo by its file name, never by its path
// (which holds the account's encoded e-mail address).
Q_DECLARE_LOGGING_CATEGORY(lcUnlockCatcher)

}  // namespace kestrix::core

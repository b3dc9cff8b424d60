/*
 * Defines the two logging categories declared in the header, under their names.
 */
#include "kestrix_core/account/helpers/account_log.h"

namespace kestrix::core {

Q_LOGGING_CATEGORY(lcAccount, "account")
Q_LOGGING_CATEGORY(lcGetAccountInfo, "GetAccountInfo")

}  // namespace kestrix::core

/*
 * Maps each event to its text form. A value outside the enum gives "AccountEvents.unknown".
 */
#include "kestrix_core/account/account_repository/account_events.h"

namespace kestrix::core {

QString accountEventsToString(AccountEvents event) {
  switch (event) {
    case AccountEvents::accountEmailChanged: return QStringLiteral("AccountEvents.accountEmailChanged");
  }
  return QStringLiteral("AccountEvents.unknown");
}

}  // namespace kestrix::core

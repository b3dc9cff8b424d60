/*
 * Lists the action of each entry of a freshly built push action table, in the table's order.
 */
#include "push_actions.h"

#include "kestrix_mobile/push_notifications/push_action_table.h"

namespace kestrix::host {

QStringList knownPushActions() {
  const mobile::PushActionTable table;
  QStringList actions;
  for (const mobile::PushActionTable::Entry& entry : table.entries()) actions << entry.action;
  return actions;
}

}  // namespace kestrix::host

/*
 * Builds the fixed list of push actions, each opening its route by name until setOpener replaces
 * the opener for that route; find matches entries by exact action text.
 */
#include "kestrix_mobile/push_notifications/push_action_table.h"

#include <stdexcept>

#include "platform/navigation/navigator.h"

namespace kestrix::mobile {
namespace {

// Pushes the route by name and waits until it is closed; the navigator is not touched after
// the push, so it may go away meanwhile.
QCoro::Task<> openNamed(platform::Navigator& navigator, QString routeName) {
  co_await navigator.pushNamed(routeName);
}

PushActionTable::PageOpener pushNamed(const QString& routeName) {
  // The lambda copies the route name and openNamed takes it by value, so the coroutine frame keeps
  // its own copy even after the opener is replaced.
  return [routeName](platform::Navigator& navigator) { return openNamed(navigator, routeName); };
}

}  // namespace

const QString PushActionTable::breachesListRoute = QStringLiteral("BreachesList");
const QString PushActionTable::systemCheckRoute = QStringLiteral("SystemCheckPage");
const QString PushActionTable::antiSpySetupRoute = QStringLiteral("Recommendations");
const QString PushActionTable::spywareScanRoute = QStringLiteral("SpywareScan");
const QString PushActionTable::screenUnlockRoute = QStringLiteral("ScreenUnlock");

PushActionTable::PushActionTable() {
  // Six entries cover five routes, because the OS update and jailbreak actions both open
  // systemCheckRoute.
  const std::pair<const char*, QString> actions[] = {
      {"open_breaches_list_page", breachesListRoute}, {"open_os_update_page", systemCheckRoute},
      {"open_jailbreak_page", systemCheckRoute},      {"open_recommendation_page", antiSpySetupRoute},
      {"open_spyware_scan_page", spywareScanRoute},   {"open_screen_unlock_page", screenUnlockRoute},
  };
  for (const auto& [action, route] : actions) {
    entries_.push_back({QString::fromLatin1(action), route, pushNamed(route)});
  }
}

void PushActionTable::setOpener(const QString& routeName, PageOpener opener) {
  bool found = false;
  // The loop does not stop at the first match: setOpener(systemCheckRoute, f) sets f on both
  // entries of that route. An unknown route changes nothing and then throws.
  for (Entry& entry : entries_) {
    if (entry.routeName != routeName) continue;
    entry.open = opener;
    found = true;
  }
  if (!found) throw std::invalid_argument("No push action opens the route " + routeName.toStdString());
}

const PushActionTable::Entry* PushActionTable::find(const QString& action) const {
  // Actions are distinct, so at most one entry matches. Entries are added only in the constructor,
  // so the pointer stays valid as long as the table exists.
  for (const Entry& entry : entries_) {
    if (entry.action == action) return &entry;
  }
  return nullptr;
}

}  // namespace kestrix::mobile

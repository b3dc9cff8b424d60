#pragma once

#include <QString>
#include <functional>
#include <vector>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// The actions a push message may carry (its data's "action") and the feature page each one
// opens on the dashboard's navigator. Actions compare exactly, case included.
class PushActionTable {
 public:
  // Opens a page on `navigator` and completes when the user has closed it.
  using PageOpener = std::function<QCoro::Task<>(platform::Navigator& navigator)>;

  struct Entry {
    QString action;
    QString routeName;
    PageOpener open;
  };

  // Route names of the pages, as the dashboard's navigator knows them.
  static const QString breachesListRoute;
  static const QString systemCheckRoute;
  static const QString antiSpySetupRoute;
  static const QString spywareScanRoute;
  static const QString screenUnlockRoute;

  // The six actions, in this order: "open_breaches_list_page" (breaches list),
  // "open_os_update_page" and "open_jailbreak_page" (both the system check),
  // "open_recommendation_page" (anti-spy setup guides), "open_spyware_scan_page" (hidden-app
  // scan), "open_screen_unlock_page" (unlock catcher). Each opens its route by name
  // (Navigator::pushNamed) until a feature sets its own opener.
  PushActionTable();

  // Replaces how the page of `routeName` is opened, for every action that opens it (a
  // feature that shows a tutorial or a scan first). Throws std::invalid_argument for a
  // route no action opens.
  void setOpener(const QString& routeName, PageOpener opener);

  // The first entry whose action equals `action`; null when none does.
  const Entry* find(const QString& action) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace kestrix::mobile

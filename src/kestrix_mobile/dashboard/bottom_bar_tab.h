#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "kestrix_mobile/dashboard/dashboard_root_state.h"

namespace kestrix::mobile {

// One tab of the dashboard's floating bottom bar: its label's catalogue key, its icon (and
// the icon while selected), the analytics event of a tap, and the root tab it shows (none
// for the e-mail support tab, which opens the support sheet instead).
struct BottomBarTab {
  Q_GADGET
  Q_PROPERTY(QString labelKey MEMBER labelKey CONSTANT)
  Q_PROPERTY(int icon MEMBER icon CONSTANT)
  Q_PROPERTY(int selectedIcon MEMBER selectedIcon CONSTANT)

 public:
  QString labelKey;
  int icon = 0;
  int selectedIcon = 0;
  QString eventName;
  std::optional<DashboardRootState> shows;
};

}  // namespace kestrix::mobile

#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <array>

#include "kestrix_mobile/dashboard/bottom_bar_tab.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"

namespace kestrix::mobile {

// The view-model of the dashboard's bottom bar (BottomBarChatWidget), QML-creatable over
// the root tab's holder. Three tabs, left to right: Home (shows `areas`), e-mail support,
// Settings (shows `settings`). The selected tab is Home in `areas` and Settings in
// `settings`; the support tab is never selected.
class BottomBarChatModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::mobile::DashboardRootCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
  Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

 public:
  static const std::array<BottomBarTab, 3>& tabTable();
  // The tab selected in `state`.
  static int selectedIndexFor(DashboardRootState state);
  // The slot the selection circle stands behind: the selected index, mirrored (2 minus it)
  // in right-to-left layouts. Its centre is at (slot + 0.5) x tab width.
  static int indicatorSlot(int selectedIndex, bool rightToLeft);

  explicit BottomBarChatModel(QObject* parent = nullptr);

  DashboardRootCubit* cubit() const { return cubit_; }
  void setCubit(DashboardRootCubit* cubit);
  QVariantList tabs() const;
  int selectedIndex() const;
  // indicatorSlot() of a selected index; QML passes `selectedIndex`, so its binding is
  // re-evaluated when the selection changes.
  Q_INVOKABLE int slotOf(int selectedIndex, bool rightToLeft) const { return indicatorSlot(selectedIndex, rightToLeft); }

  // Tracks the tab's event and, for Home and Settings, sets the root tab. True for the
  // support tab: the caller opens the e-mail support sheet.
  Q_INVOKABLE bool tap(int index);

 signals:
  void cubitChanged();
  void selectedIndexChanged();

 private:
  QPointer<DashboardRootCubit> cubit_;
};

}  // namespace kestrix::mobile

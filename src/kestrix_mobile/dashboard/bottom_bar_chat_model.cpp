/*
 * Drives the dashboard bottom bar from a fixed three-tab table and the DashboardRootCubit's state.
 * The selected index is always derived from the cubit's state, and the cubit's stateChanged is
 * relayed as selectedIndexChanged. Tapping Home or Settings emits that root state, while tapping
 * support returns true so that QML opens the sheet.
 */
#include "kestrix_mobile/dashboard/bottom_bar_chat_model.h"

#include <QDebug>

#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

const std::array<BottomBarTab, 3>& BottomBarChatModel::tabTable() {
  // The order of this table is the bar's left-to-right order and fixes the indices used by
  // selectedIndexFor and tap. The support tab has the same icon selected and unselected because it
  // is never selected.
  static const std::array<BottomBarTab, 3> tabs = {{
      {QStringLiteral("bottomNavHome"), 62329, 983403, QStringLiteral("DashboardBottomBarButtonClicked"),
       DashboardRootState::areas},
      {QStringLiteral("bottomNavEmailSupport"), 61464, 61464, QStringLiteral("ChatBottomBarButtonClicked"),
       std::nullopt},
      {QStringLiteral("bottomNavSettings"), 62318, 983396, QStringLiteral("SettingsBottomBarButtonClicked"),
       DashboardRootState::settings},
  }};
  return tabs;
}

// Any state other than areas maps to 2, the Settings tab. Index 1 never results from this
// function.
int BottomBarChatModel::selectedIndexFor(DashboardRootState state) { return state == DashboardRootState::areas ? 0 : 2; }

int BottomBarChatModel::indicatorSlot(int selectedIndex, bool rightToLeft) {
  // For example, in a right-to-left layout Settings (2) sits in slot 0 and Home (0) in slot 2,
  // while the middle slot stays 1.
  return rightToLeft ? 2 - selectedIndex : selectedIndex;
}

BottomBarChatModel::BottomBarChatModel(QObject* parent) : QObject(parent) {}

void BottomBarChatModel::setCubit(DashboardRootCubit* cubit) {
  if (cubit == cubit_) return;
  // disconnect(this) removes every connection from the old cubit to this model, so the old cubit's
  // state changes no longer move the selection.
  if (cubit_) cubit_->disconnect(this);
  cubit_ = cubit;
  if (cubit_) connect(cubit_, &platform::StateHolder::stateChanged, this, &BottomBarChatModel::selectedIndexChanged);
  emit cubitChanged();
  // The selection is re-announced because a new cubit, or no cubit at all, can give a different
  // selected index.
  emit selectedIndexChanged();
}

QVariantList BottomBarChatModel::tabs() const {
  QVariantList tabs;
  for (const BottomBarTab& tab : tabTable()) tabs.append(QVariant::fromValue(tab));
  return tabs;
}

int BottomBarChatModel::selectedIndex() const {
  // With no cubit, or one that was destroyed (the QPointer then reads null), the bar shows Home as
  // selected.
  return selectedIndexFor(cubit_ ? cubit_->state() : DashboardRootState::areas);
}

bool BottomBarChatModel::tap(int index) {
  // An out-of-range index is logged and returns false, with no event tracked and no state change.
  if (index < 0 || index >= int(tabTable().size())) {
    qWarning() << "The bottom bar has no tab" << index;
    return false;
  }
  const BottomBarTab& tab = tabTable()[index];
  platform::trackEvent(tab.eventName, nlohmann::ordered_json::object());
  // Only the support tab has no root state to show, so only it returns true.
  if (!tab.shows) return true;
  // Without a cubit, the tap is still tracked but the root tab does not change.
  if (cubit_) cubit_->emitState(*tab.shows);
  return false;
}

}  // namespace kestrix::mobile

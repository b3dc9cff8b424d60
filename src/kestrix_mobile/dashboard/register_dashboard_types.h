#pragma once

namespace kestrix::mobile {

// Makes the QML module Kestrix.Dashboard available: DashboardRootCubit and DashboardModel
// (provided, not creatable), BottomBarChatModel, the enumeration DashboardRootState, the
// singleton ScoreBands, and every QML file under qrc:/Kestrix/Dashboard/ whose name starts
// with a capital letter. Registers the UI kit first. Later calls do nothing.
void registerDashboardTypes();

}  // namespace kestrix::mobile

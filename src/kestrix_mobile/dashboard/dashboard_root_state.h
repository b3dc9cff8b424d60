#pragma once

#include <QObject>
#include <QString>

namespace kestrix::mobile {

// The tab of the dashboard's root page: `areas` (the dashboard with the feature tiles) or
// `settings` (the settings module). QML reads DashboardRootState.Areas / .Settings (the same
// numbers).
class DashboardRootStateType {
  Q_GADGET

 public:
  enum class Value { areas, settings };
  enum QmlValue { Areas = int(Value::areas), Settings = int(Value::settings) };
  Q_ENUM(QmlValue)
};

using DashboardRootState = DashboardRootStateType::Value;

// "DashboardRootState." followed by the value's name.
QString dashboardRootStateName(DashboardRootState state);

}  // namespace kestrix::mobile

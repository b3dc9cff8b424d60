#pragma once

#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::core {

// What the account module reads of the device: the app version (header "X-App-Version")
// and, for the install-identification request, the system name, system version and
// hardware machine identifier (each absent when the platform does not tell).
struct DeviceFacts {
  QString appVersion;
  std::optional<QString> systemName;
  std::optional<QString> systemVersion;
  std::optional<QString> machine;
};

// Where the device facts come from (tests hand in fixed ones).
using DeviceFactsSource = std::function<QCoro::Task<DeviceFacts>()>;

// The facts of the process-wide HardwareProvider: the package version and the device
// record's system name, system version and machine identifier. A failed build of the
// provider is raised.
QCoro::Task<DeviceFacts> hardwareDeviceFacts();

}  // namespace kestrix::core

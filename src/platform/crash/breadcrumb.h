#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrix::platform {

// A step recorded in the crash reporter's scope; it accompanies every later event.
struct Breadcrumb {
  QDateTime timestamp;
  std::optional<QString> message;
};

}  // namespace kestrix::platform

#pragma once

#include <QString>
#include <QVariant>

namespace kestrix::platform {

// What a route is called and what it was opened with; observers and pages read these.
struct RouteSettings {
  QString name;
  QVariant arguments;
};

}  // namespace kestrix::platform

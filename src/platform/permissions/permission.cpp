#include "platform/permissions/permission.h"

namespace kestrix::platform {

QString permissionName(Permission permission) {
  switch (permission) {
    case Permission::appTrackingTransparency:
      return QStringLiteral("appTrackingTransparency");
  }
  return {};
}

}  // namespace kestrix::platform

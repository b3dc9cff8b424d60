/*
 * Builds the virtual-location repository after making sure the feature's own settings box holds a
 * record.
 */
#include "kestrix_core/virtual_location/ios_virtual_location_repo.h"

#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "kestrix_core/virtual_location/virtual_location_settings.h"

namespace kestrix::core {

QCoro::Task<std::unique_ptr<IOSVirtualLocationRepo>> IOSVirtualLocationRepo::create(
    platform::RecordStore& store, platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock) {
  platform::Box<VirtualLocationSettings> box =
      co_await openBoxAndRecreateIfNeed<VirtualLocationSettings>(store, QString::fromLatin1(kBoxName));
  const QString key = QString::fromLatin1(kSettingsKey);
  // A record is written only when none exists, so an existing one stays as stored. The box itself
  // is dropped when create returns.
  if (!box.containsKey(key)) co_await box.put(key, VirtualLocationSettings{});
  co_return std::make_unique<IOSVirtualLocationRepo>(std::move(settingsBox), clock);
}

}  // namespace kestrix::core

#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

namespace kestrix::host {

// The latest-OS-version files the local content service serves, one per support article:
// the device profile's "latestIosVersions" ({"HT213781": "18.1", "HT212788": null}; null: the
// file is missing) over the defaults HT212788 15.8.3, HT213407 16.7.10 and HT213781 17.5.1.
// Anything else throws platform::DeviceProfileError.
struct LatestIosVersions {
  QMap<QString, std::optional<QString>> files;

  static LatestIosVersions fromJson(const QJsonObject& profile);
  QJsonObject toJson() const;
};

}  // namespace kestrix::host

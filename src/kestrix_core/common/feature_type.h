#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace kestrix::core {

// The product's features, in index order. Each has a fixed English title (the key of its
// record in the box "repos_settings_key" and of its facts in the dashboard's analytics)
// and a score weight: a feature with nothing left to do scores 100 minus its weight.
enum class FeatureType : quint8 {
  dashboard,           // 0, weight 5.0,   "__"
  spywareScan,         // 1, weight 0.04,  "Hidden App Scan"
  sarv,                // 2, weight 0.039, "Data breach monitor"
  deviceCheck,         // 3, weight 0.038, "Device system check"
  unlockCatcher,       // 4, weight 0.037, "Unlock catcher"
  virtualLocation,     // 5, weight 0.036, "Virtual location"
  antiSpySetup,        // 6, weight 0.035, "Anti-spy setup"
  sharedLoginChecker,  // 7, weight 0.034, "Shared login checker"
  spyCamDetector,      // 8, weight 0.033, "Spy cam detector"
  theftAlarm,          // 9, weight 0.037, "Anti-theft Alarm"
  adBlocker,           // 10, weight 0.032, "Ad blocker"
};

inline constexpr std::array<FeatureType, 11> kAllFeatureTypes = {
    FeatureType::dashboard,       FeatureType::spywareScan,     FeatureType::sarv,
    FeatureType::deviceCheck,     FeatureType::unlockCatcher,   FeatureType::virtualLocation,
    FeatureType::antiSpySetup,    FeatureType::sharedLoginChecker,
    FeatureType::spyCamDetector,  FeatureType::theftAlarm,      FeatureType::adBlocker,
};

constexpr int featureTypeIndex(FeatureType type) { return static_cast<int>(type); }
// The member with that index; nothing outside 0..10.
std::optional<FeatureType> featureTypeFromIndex(int index);
// The member name: "spywareScan".
QString featureTypeName(FeatureType type);
// The string form: "FeatureType.spywareScan".
QString featureTypeToString(FeatureType type);
double featureTypeWeight(FeatureType type);
QString featureTypeTitle(FeatureType type);

}  // namespace kestrix::core

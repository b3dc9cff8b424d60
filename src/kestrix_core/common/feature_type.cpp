/*
 * Keeps each feature's name, weight and title in one table indexed by the enum's value. Every
 * per-type lookup goes through facts(), and featureTypeFromIndex() bounds-checks against
 * kAllFeatureTypes.
 */
#include "kestrix_core/common/feature_type.h"

namespace kestrix::core {
namespace {

struct FeatureFacts {
  const char* name;
  double weight;
  const char* title;
};

// By index.
constexpr std::array<FeatureFacts, kAllFeatureTypes.size()> kFacts = {{
    {"dashboard", 5.0, "__"},
    {"spywareScan", 0.04, "Hidden App Scan"},
    {"sarv", 0.039, "Data breach monitor"},
    {"deviceCheck", 0.038, "Device system check"},
    {"unlockCatcher", 0.037, "Unlock catcher"},
    {"virtualLocation", 0.036, "Virtual location"},
    {"antiSpySetup", 0.035, "Anti-spy setup"},
    {"sharedLoginChecker", 0.034, "Shared login checker"},
    {"spyCamDetector", 0.033, "Spy cam detector"},
    {"theftAlarm", 0.037, "Anti-theft Alarm"},
    {"adBlocker", 0.032, "Ad blocker"},
}};

// at() throws std::out_of_range for a value cast from outside 0..10 instead of reading past the
// table.
const FeatureFacts& facts(FeatureType type) { return kFacts.at(featureTypeIndex(type)); }

}  // namespace

std::optional<FeatureType> featureTypeFromIndex(int index) {
  // Example: -1 and 11 give nullopt; 9 gives theftAlarm.
  if (index < 0 || index >= static_cast<int>(kAllFeatureTypes.size())) return std::nullopt;
  return kAllFeatureTypes[index];
}

QString featureTypeName(FeatureType type) { return QString::fromLatin1(facts(type).name); }

QString featureTypeToString(FeatureType type) {
  return QStringLiteral("FeatureType.") + featureTypeName(type);
}

double featureTypeWeight(FeatureType type) { return facts(type).weight; }

// The title is the feature's key in the settings box, so changing a title leaves that feature's
// stored record unread.
QString featureTypeTitle(FeatureType type) { return QString::fromUtf8(facts(type).title); }

}  // namespace kestrix::core

/*
 * Converts ScanItemType to and from its stored byte index and its text forms.
 */
#include "kestrix_core/spyware_scan/scan_item_type.h"

namespace kestrix::core {

ScanItemType scanItemTypeFromIndex(int index) {
  // Anything outside 0..4 falls back to dangerous: 7 or -1 both read as dangerous, while 4 reads
  // as ignoreList.
  if (index < 0 || index > static_cast<int>(ScanItemType::ignoreList)) return ScanItemType::dangerous;
  return static_cast<ScanItemType>(index);
}

QString scanItemTypeName(ScanItemType type) {
  switch (type) {
    case ScanItemType::dangerous:
      return QStringLiteral("dangerous");
    case ScanItemType::parentalControl:
      return QStringLiteral("parentalControl");
    case ScanItemType::suspicious:
      return QStringLiteral("suspicious");
    case ScanItemType::ok:
      return QStringLiteral("ok");
    case ScanItemType::ignoreList:
      return QStringLiteral("ignoreList");
  }
  // Reached only for a value outside the listed members, and gives an empty name.
  return {};
}

QString scanItemTypeToString(ScanItemType type) { return QStringLiteral("ScanItemType.") + scanItemTypeName(type); }

}  // namespace kestrix::core

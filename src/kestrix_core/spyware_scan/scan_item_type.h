#pragma once

#include <QString>
#include <QtGlobal>

namespace kestrix::core {

// The class of a scan result, stored as record type 9 (one byte, the index).
enum class ScanItemType : quint8 {
  dangerous,        // 0: a monitoring app listed as dangerous
  parentalControl,  // 1: a parental-control app
  suspicious,       // 2: an app with suspicious permissions (never found by the detector here)
  ok,               // 3: an ordinary catalogue app
  ignoreList,       // 4: an app the user chose to ignore
};

// The member with that index; any other byte is dangerous.
ScanItemType scanItemTypeFromIndex(int index);
// The member name: "parentalControl".
QString scanItemTypeName(ScanItemType type);
// The text form: "ScanItemType.ok".
QString scanItemTypeToString(ScanItemType type);

}  // namespace kestrix::core

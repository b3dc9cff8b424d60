#pragma once

#include <QString>

namespace kestrix::core {

// Whether `candidate` is a newer OS version than `current`: both are split at "." and the
// parts compared from the left as whole numbers, a missing part counting as 0, the first
// unequal part deciding ("16.7.10" is newer than "16.7.9", "17.5.0" equals "17.5"). Parts
// of any length compare exactly, as digit strings: no part wraps or saturates in a machine
// word. A part that is not ASCII digits counts as 0. Equal versions are not newer.
bool isNewerOsVersion(const QString& candidate, const QString& current);

}  // namespace kestrix::core

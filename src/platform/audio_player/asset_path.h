#pragma once

#include <QString>

namespace kestrix::platform {

// Throws std::invalid_argument unless `assetPath` names an asset of the App: a relative
// path ("assets/audio/theft_alarm/alarm.mp3"), neither empty nor leaving the assets with "..".
// The text never holds the path.
void checkAssetPath(const QString& assetPath);

}  // namespace kestrix::platform

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrix::platform {

// The App's asset at `assetPath` ("assets/audio/theft_alarm/police.mp3") as the App's
// resources hold it, or nothing when they hold no such asset: the reader a simulated audio
// player is given in a process that carries the App's resources.
std::optional<QByteArray> readResourceAsset(const QString& assetPath);

}  // namespace kestrix::platform

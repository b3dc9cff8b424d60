#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

enum class CameraLensDirection { front, back, external };

// One camera of the device: its name (what takePicture is given) and where its lens faces.
struct CameraDescription {
  QString name;
  CameraLensDirection lensDirection = CameraLensDirection::back;

  bool operator==(const CameraDescription&) const = default;
};

// The lens directions' names on the camera channel: "front", "back", "external".
QString cameraLensDirectionName(CameraLensDirection direction);
std::optional<CameraLensDirection> cameraLensDirectionNamed(const QString& name);

}  // namespace kestrix::platform

#pragma once

namespace kestrix::shared_ui {

// Registers VideoController, VideoSurface, VideoPlayerFactory and PendingFilePath (not creatable) under Kestrix.SharedUi.
void registerVideoTypes();

}  // namespace kestrix::shared_ui

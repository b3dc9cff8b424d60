#pragma once

namespace kestrix::shared_ui {

// Registers ScoreOutlineItem and HalfCircleItem under Kestrix.SharedUi.
void registerIndicatorTypes();

}  // namespace kestrix::shared_ui

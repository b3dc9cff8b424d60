#pragma once

#include <cstdint>

namespace kestrix::shared_ui {

// One icon of the system: the code point screens name it by (the numbering of the icon font
// the screens were designed with), its icon name, the code point of the same glyph in the
// Material Icons font that draws it (KitFonts::iconFamily()), and whether it points along
// the line of text (arrows, chevrons), so that right-to-left layouts draw it mirrored.
struct MaterialIcon {
  std::uint32_t codePoint;
  const char* name;
  char16_t glyph;
  bool followsTextDirection = false;
};

}  // namespace kestrix::shared_ui

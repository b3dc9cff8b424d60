#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "shared_ui/icons/material_icon.h"

namespace kestrix::shared_ui {

// The icons of the system by the code points screens name them with. Every code point a
// screen uses has an entry; the build's tests check each entry against the icon font.
class MaterialIconTable {
 public:
  static std::span<const MaterialIcon> entries();
  static std::optional<MaterialIcon> find(std::uint32_t codePoint);
  // The text that draws the icon in the icon font; empty for an unknown code point.
  static QString glyphText(std::uint32_t codePoint);
  // Whether the icon is drawn mirrored in right-to-left layouts; false for an unknown one.
  static bool followsTextDirection(std::uint32_t codePoint);
};

}  // namespace kestrix::shared_ui

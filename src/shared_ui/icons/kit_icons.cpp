/*
 * Exposes the icon table to QML; the family comes from KitFonts, and the lookups pass the int code
 * point to MaterialIconTable as an unsigned 32-bit value.
 */
#include "shared_ui/icons/kit_icons.h"

#include <QLoggingCategory>

#include "shared_ui/icons/material_icon_table.h"
#include "shared_ui/theme/kit_fonts.h"

namespace kestrix::shared_ui {
namespace {
Q_LOGGING_CATEGORY(lcIcons, "kestrix.shared_ui.icons")
}

QString KitIcons::family() { return KitFonts::iconFamily(); }

QString KitIcons::glyph(int codePoint) const {
  const QString text = MaterialIconTable::glyphText(static_cast<std::uint32_t>(codePoint));
  // An unknown code point logs a warning with the value in hex and answers empty text.
  if (text.isEmpty()) qCWarning(lcIcons).noquote() << "No icon for code point" << Qt::hex << codePoint;
  return text;
}

bool KitIcons::followsTextDirection(int codePoint) const {
  return MaterialIconTable::followsTextDirection(static_cast<std::uint32_t>(codePoint));
}

}  // namespace kestrix::shared_ui

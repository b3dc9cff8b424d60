/*
 * Holds a compile-time table of icons sorted by code point and looks them up by binary search;
 * glyphText and followsTextDirection are built on find and answer empty text and false for code
 * points the table lacks. Several code points share one icon name and glyph, so screens that name
 * any of them get the same drawing.
 */
#include "shared_ui/icons/material_icon_table.h"

#include <algorithm>
#include <array>

namespace kestrix::shared_ui {
namespace {

// Sorted by code point. Arrows, chevrons and the sign-in and sign-out icons (an arrow through
// a door) follow the text direction.
constexpr std::array kIcons{
    MaterialIcon{0xE043, "account_circle", 0xE853},
    MaterialIcon{0xE047, "add", 0xE145},
    MaterialIcon{0xE093, "arrow_back_ios", 0xE5E0, true},
    MaterialIcon{0xE0C8, "badge", 0xEA67},
    MaterialIcon{0xE15F, "chevron_right", 0xE5CC, true},
    MaterialIcon{0xE16A, "close", 0xE5CD},
    MaterialIcon{0xE19F, "credit_card", 0xE870},
    MaterialIcon{0xE33C, "info", 0xE88E},
    MaterialIcon{0xE33D, "info_outline", 0xE88F},
    MaterialIcon{0xE366, "language", 0xE894},
    MaterialIcon{0xE3AE, "lock", 0xE897},
    MaterialIcon{0xE4AA, "phone", 0xE0CD},
    MaterialIcon{0xE516, "remove", 0xE15B},
    MaterialIcon{0xE593, "share", 0xE80D},
    MaterialIcon{0xE5F9, "star", 0xE838},
    MaterialIcon{0xE5FD, "star_border", 0xE83A},
    MaterialIcon{0xE6BD, "visibility", 0xE8F4},
    MaterialIcon{0xE6BE, "visibility_off", 0xE8F5},
    MaterialIcon{0xEF28, "close", 0xE5CD},
    MaterialIcon{0xEFA9, "delete_outline", 0xE92E},
    MaterialIcon{0xF018, "mail_outline", 0xE0E1},
    MaterialIcon{0xF096, "policy", 0xEA17},
    MaterialIcon{0xF36E, "settings", 0xE8B8},
    MaterialIcon{0xF379, "home", 0xE88A},
    MaterialIcon{0xF571, "arrow_back_ios", 0xE5E0, true},
    MaterialIcon{0xF636, "check", 0xE5CA},
    MaterialIcon{0xF6D4, "done", 0xE876},
    MaterialIcon{0xF7EB, "close", 0xE5CD},
    MaterialIcon{0xF88A, "login", 0xEA77, true},
    MaterialIcon{0xF88B, "logout", 0xE9BA, true},
    MaterialIcon{0xF00C1, "priority_high", 0xE645},
    MaterialIcon{0xF00C6, "phone_iphone", 0xE325},
    MaterialIcon{0xF0164, "settings", 0xE8B8},
    MaterialIcon{0xF016B, "home", 0xE88A},
    MaterialIcon{0xF0555, "help_outline", 0xE8FD},
};

// The build fails if an entry is added out of order, which the lower_bound in find depends on; two
// equal code points would still pass, and find would answer the first of them.
static_assert(std::is_sorted(kIcons.begin(), kIcons.end(),
                             [](const MaterialIcon& a, const MaterialIcon& b) { return a.codePoint < b.codePoint; }));

}  // namespace

// The span views the static array itself, so it stays valid for as long as the program runs.
std::span<const MaterialIcon> MaterialIconTable::entries() { return kIcons; }

std::optional<MaterialIcon> MaterialIconTable::find(std::uint32_t codePoint) {
  // lower_bound yields the first entry whose code point is not below the key; for 0xE094 that is
  // the 0xE0C8 entry, which doesn't match, so nothing is answered.
  const auto* found = std::lower_bound(kIcons.begin(), kIcons.end(), codePoint,
                                       [](const MaterialIcon& icon, std::uint32_t key) { return icon.codePoint < key; });
  if (found == kIcons.end() || found->codePoint != codePoint) return std::nullopt;
  return *found;
}

QString MaterialIconTable::glyphText(std::uint32_t codePoint) {
  const std::optional<MaterialIcon> icon = find(codePoint);
  // The glyph is one UTF-16 unit, so the text is a single character long.
  return icon ? QString(QChar(icon->glyph)) : QString();
}

bool MaterialIconTable::followsTextDirection(std::uint32_t codePoint) {
  const std::optional<MaterialIcon> icon = find(codePoint);
  // Only a found entry that is marked true answers true.
  return icon && icon->followsTextDirection;
}

}  // namespace kestrix::shared_ui

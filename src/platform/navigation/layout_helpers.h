#pragma once

class QQuickItem;

namespace kestrix::platform {

// The layout values of this process (LayoutValues::process()), kept from their first use.
double topPadding();
double bottomPadding();
double centerHeaderTopPadding();
double screenWidth();

// The current top safe-area inset of the main view, read anew at every call.
double getTopPadding();
// How far above the screen's bottom edge the lowest control of a page sits (before the page's
// own gap): the current bottom safe-area inset of the main view, or bottomPadding's 24 where
// there is none (the inset itself gives that room). Read anew at every call.
double bottomSpace();

// The size of the window showing `item`, read anew at every call; the main view's size
// while the item is in no window.
double getWidth(const QQuickItem* item);
double getScreenHeight(const QQuickItem* item);
// Half of getWidth.
double getMiddle(const QQuickItem* item);

}  // namespace kestrix::platform

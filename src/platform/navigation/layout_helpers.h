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

// The size of the window showing `item`, read anew at every call; the main view's size
// while the item is in no window.
double getWidth(const QQuickItem* item);
double getScreenHeight(const QQuickItem* item);
// Half of getWidth.
double getMiddle(const QQuickItem* item);

}  // namespace kestrix::platform

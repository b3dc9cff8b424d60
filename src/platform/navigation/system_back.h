#pragma once

class QQuickItem;

namespace kestrix::platform {

class Route;

// The phone's system back action over every navigator under a root item (the App's
// window): it acts on what is drawn on top, as a person sees it, never on a page beneath.
class SystemBack {
 public:
  // The route drawn topmost under `root`, in painting order across nested navigators: a
  // route of an outer navigator pushed after the route whose page holds an inner navigator
  // is above everything in that inner navigator. Only routes in their navigator's history
  // count; hidden items and leaving routes count with nothing they hold. Null when no
  // navigator shows a route.
  static Route* topmostRoute(QQuickItem& root);

  // Closes what is drawn on top as its own dismissal would. An overlay drawn above every
  // route under `root` (a bar in a navigator's overlay layer) closes as its close button
  // closes it, and nothing else moves. Otherwise a surface drawn inside the topmost route's
  // page (the newest entry of the route's local history, a LocalHistoryEntry) is dismissed
  // and the route stays. Otherwise the topmost route closes: an opaque route (a page) is
  // popped, a see-through one (a dialog, a sheet) whose barrier dismisses is popped without
  // a result, as a barrier tap does. When it is the last route of its navigator, the route
  // whose page holds that navigator is closed instead, its local history first. Throws
  // NavigationError (nothing done) naming the route that refuses (its willPop) or cannot be
  // dismissed (a see-through route whose barrier does not dismiss, such as the blocking
  // page), or when there is nothing to go back from.
  static void goBack(QQuickItem& root);
};

}  // namespace kestrix::platform

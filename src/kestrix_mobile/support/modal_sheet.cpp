/*
 * Builds a modal bottom-sheet route, pushes it onto the nearest navigator without waiting, and
 * ties the route's life to the calling item.
 */
#include "kestrix_mobile/support/modal_sheet.h"

#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"

namespace kestrix::mobile {

platform::Route* pushModalSheet(QQuickItem* context, const QUrl& page, const QString& name, QVariantMap arguments,
                                QColor barrier) {
  platform::Navigator* navigator = platform::Navigator::of(context);
  // With no navigator around `context`, no route is built.
  if (!navigator) return nullptr;
  platform::Route::Options options;
  // 250 ms to show and 250 ms to hide.
  options.transition = {std::chrono::milliseconds(250), std::chrono::milliseconds(250)};
  options.opaque = false;
  options.modal = true;
  options.barrierColor = barrier;
  options.barrierDismissible = true;
  auto route = std::make_unique<platform::Route>(platform::RouteSettings{name, std::move(arguments)},
                                                 platform::RoutePage(page), options);
  // The raw pointer is taken before the unique_ptr moves into push, after which the navigator owns
  // the route.
  platform::Route* pushed = route.get();
  // The push is detached, so closeWith is attached and the pointer returned while the route is
  // still showing.
  detach(navigator->push(std::move(route)), QStringLiteral("sheet ") + name);
  pushed->closeWith(context);
  return pushed;
}

}  // namespace kestrix::mobile

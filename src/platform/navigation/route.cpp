/*
 * Implements a route's lifecycle helpers. Routes are found for an item by walking its parents up
 * to a frame that a navigator shows. Completion is handed to QML callbacks, a route can be closed
 * along with the item that asked for it, local history is kept, and the result is settled only
 * once.
 */
#include "platform/navigation/route.h"

#include <QJSEngine>
#include <algorithm>

#include "platform/navigation/navigator.h"
#include "platform/navigation/owned_js_callback.h"

namespace kestrix::platform {

Route::Route(RouteSettings settings, RoutePage page, Options options)
    : settings_(std::move(settings)), pageSource_(std::move(page)), options_(std::move(options)) {}

// Settles the awaited result with an empty value as the route goes, so that C++ awaiters of the
// push resume.
Route::~Route() { result_->complete({}); }

Route* Route::framedBy(const QQuickItem& item) {
  auto* route = qobject_cast<Route*>(item.parent());
  // An item counts only when it is this route's frame and also a direct child item of a navigator,
  // so an unrelated item parented to a route does not match.
  return route && route->frame() == &item && qobject_cast<Navigator*>(item.parentItem()) ? route : nullptr;
}

Route* Route::holding(const QObject* object) {
  while (object && !qobject_cast<const QQuickItem*>(object)) object = object->parent();
  for (auto* item = qobject_cast<const QQuickItem*>(object); item; item = item->parentItem()) {
    if (Route* route = framedBy(*item)) return route;
  }
  return nullptr;
}

void Route::whenCompleted(QObject* owner, const QJSValue& callback) {
  QJSEngine* engine = qjsEngine(owner);
  connectOwnedCallback(this, &Route::completed, owner, callback, [engine](const QVariant& result) {
    return QJSValueList{engine ? engine->toScriptValue(result) : QJSValue()};
  });
}

void Route::closeWith(QQuickItem* asker) {
  if (!asker) return;
  const auto close = [this] {
    if (!isActive()) return;
    if (auto* navigator = qobject_cast<Navigator*>(parent())) navigator->removeRoute(this);
  };
  // The queued connections defer the removal past the change in progress. close checks isActive
  // again because the route may have left the history by then.
  connect(asker, &QObject::destroyed, this, close, Qt::QueuedConnection);
  Navigator* own = Navigator::of(asker);
  Route* page = own ? own->routeOf(asker) : nullptr;
  // The asker's own page route is skipped, so a route is never tied to its own completion.
  if (page && page != this) connect(page, &Route::completed, this, close, Qt::QueuedConnection);
}

bool Route::popLocalHistory() {
  // Entries that are already destroyed are dropped first, so the one dismissed is always live.
  std::erase_if(localHistory_, [](const QPointer<LocalHistoryEntry>& entry) { return entry.isNull(); });
  if (localHistory_.empty()) return false;
  QPointer<LocalHistoryEntry> newest = localHistory_.back();
  localHistory_.pop_back();
  newest->dismiss();
  return true;
}

void Route::addLocalHistoryEntry(LocalHistoryEntry& entry) { localHistory_.emplace_back(&entry); }

void Route::removeLocalHistoryEntry(const LocalHistoryEntry& entry) {
  std::erase_if(localHistory_, [&entry](const QPointer<LocalHistoryEntry>& shown) { return shown == &entry; });
}

void Route::complete(const QVariant& result, bool notify) {
  // Once the result is settled, later calls change nothing, even with a different result. Status
  // becomes leaving before completed is emitted.
  if (result_->isCompleted()) return;
  status_ = Status::leaving;
  result_->complete(result);
  if (notify) emit completed(result);
}

}  // namespace kestrix::platform

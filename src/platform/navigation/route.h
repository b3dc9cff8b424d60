#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/navigation/local_history_entry.h"
#include "platform/navigation/route_page.h"
#include "platform/navigation/route_result.h"
#include "platform/navigation/route_settings.h"
#include "platform/navigation/route_transition.h"

namespace kestrix::platform {

// One screen on a navigator: its settings, its page, how it comes and goes, and whether the
// routes below it stay visible. Created by the caller (usually through `getRoute`), owned by
// the navigator from the push until its exit transition has ended (and a QObject child of
// it meanwhile, so findChild reaches its page).
class Route : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QVariant arguments READ arguments CONSTANT)
  Q_PROPERTY(QQuickItem* page READ page CONSTANT)

 public:
  struct Options {
    RouteTransition transition;
    // An opaque route hides the routes below once it has come in; a see-through one (a
    // dialog, a sheet) leaves them visible.
    bool opaque = true;
    // A modal route lays a barrier over the routes below that takes every tap.
    bool modal = true;
    QColor barrierColor = Qt::transparent;
    // A tap on the barrier pops the route without a result.
    bool barrierDismissible = false;
    // A QML component drawn behind the page (the page sits inside it).
    QUrl background;
  };

  Route(RouteSettings settings, RoutePage page, Options options);
  ~Route() override;

  const RouteSettings& settings() const { return settings_; }
  QString name() const { return settings_.name; }
  QVariant arguments() const { return settings_.arguments; }
  const RoutePage& pageSource() const { return pageSource_; }
  const Options& options() const { return options_; }

  // The page item and the item around it (barrier, background, page); null before the push.
  QQuickItem* page() const { return page_; }
  QQuickItem* frame() const { return frame_; }

  // The route whose frame is `item` (in a navigator), or null.
  static Route* framedBy(const QQuickItem& item);
  // The route whose frame holds `object` (an item, or an object kept by one), the innermost
  // when navigators nest; null when it is inside none. Found while the page is being built.
  static Route* holding(const QObject* object);

  // True while the route is in its navigator's history: pushed and not yet popped, removed
  // or replaced.
  bool isActive() const { return status_ == Status::active; }

  // For QML: calls `callback(result)` when the route leaves the history, unless `owner` (the
  // item the callback belongs to) is gone by then.
  Q_INVOKABLE void whenCompleted(QObject* owner, const QJSValue& callback);

  // Ties a surface (a sheet, a dialog) to `asker`, the item that opened it: the route leaves
  // its navigator's history once `asker` goes or the page holding `asker` leaves its own
  // navigator's history, since what the surface shows and does may be that page's. So a
  // surface never outlives the place it was opened from (a tab switched away takes its
  // sheets and dialogs with it). Queued, so that no navigator is changed from within its
  // own change. Call it once the route is pushed.
  void closeWith(QQuickItem* asker);

  // Asked by `Navigator::maybePop`: false keeps the route. Unset, the route may be popped.
  void setWillPop(std::function<bool()> willPop) { willPop_ = std::move(willPop); }
  bool willPop() const { return !willPop_ || willPop_(); }

  // The local history: surfaces drawn inside the page that the phone's back closes before
  // the route (LocalHistoryEntry). Takes the newest entry out and tells it dismissed; false
  // when there is none.
  bool popLocalHistory();

 signals:
  // The route left the history: popped (with the result it was popped with), or removed or
  // replaced (empty, or the result given to the replacement). Not emitted when the
  // navigator itself is destroyed; C++ awaiters of the push still resume then.
  void completed(const QVariant& result);

 private:
  friend class Navigator;
  friend class LocalHistoryEntry;
  enum class Status { pending, active, leaving };

  // Ends the route's place in the history; only the first call counts.
  void complete(const QVariant& result, bool notify);
  // Puts `entry` on top of the local history / takes it out wherever it is.
  void addLocalHistoryEntry(LocalHistoryEntry& entry);
  void removeLocalHistoryEntry(const LocalHistoryEntry& entry);

  RouteSettings settings_;
  RoutePage pageSource_;
  Options options_;
  Status status_ = Status::pending;
  bool entered_ = false;
  // A removed or replaced route stays drawn under this route until that one has come in.
  Route* coveredBy_ = nullptr;
  QPointer<QQuickItem> frame_;
  QPointer<QQuickItem> page_;
  std::shared_ptr<RouteResult> result_ = std::make_shared<RouteResult>();
  std::function<bool()> willPop_;
  // Oldest first; an entry goes as it leaves or is destroyed.
  std::vector<QPointer<LocalHistoryEntry>> localHistory_;
};

}  // namespace kestrix::platform

#pragma once

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "platform/navigation/generic_route.h"
#include "platform/navigation/route.h"
#include "platform/navigation/route_animator.h"
#include "platform/navigation/route_table.h"

namespace kestrix::platform {

class RouteObserver;

// A stack of routes drawn inside this item. Pushes answer, when awaited, the result the
// route is popped with (empty when it is removed or replaced, or the navigator goes away).
// Popping never removes the last route. In QML:
//   Navigator { initialRoute: "home"; routes: ({ home: homePage, details: "Details.qml" });
//               registryName: "dashboard" }
// and pages reach it through `Navigation.of(item)`.
class Navigator : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString initialRoute READ initialRoute WRITE setInitialRoute NOTIFY initialRouteChanged)
  Q_PROPERTY(QVariantMap routes READ routes WRITE setRoutes NOTIFY routesChanged)
  Q_PROPERTY(QString registryName READ registryName WRITE setRegistryName NOTIFY registryNameChanged)
  Q_PROPERTY(QString currentRouteName READ currentRouteName NOTIFY historyChanged)
  Q_PROPERTY(bool canPop READ canPop NOTIFY historyChanged)
  Q_PROPERTY(int depth READ depth NOTIFY historyChanged)

 public:
  explicit Navigator(QQuickItem* parent = nullptr);
  ~Navigator() override;

  // The navigator nearest to `item` (the item itself included), or with `rootNavigator` the
  // outermost one around it; null when it is inside none.
  static Navigator* of(const QQuickItem* item, bool rootNavigator = false);

  RouteTable& routeTable() { return routeTable_; }

  // Observers are told in the order they were added; the caller keeps them alive until it
  // removes them.
  void addObserver(RouteObserver* observer);
  void removeObserver(RouteObserver* observer);

  void setAnimator(std::shared_ptr<RouteAnimator> animator);

  // Every push puts the route on top at once and throws NavigationError (history unchanged)
  // when the route cannot be built; the returned task answers when the route leaves.
  QCoro::Task<QVariant> push(std::unique_ptr<Route> route);
  template <typename T>
  QCoro::Task<std::optional<T>> push(GenericRoute<T> route);
  QCoro::Task<QVariant> pushNamed(const QString& name, const QVariant& arguments = {});
  // Replaces the current route, which answers `result`.
  QCoro::Task<QVariant> pushReplacement(std::unique_ptr<Route> route, const QVariant& result = {});
  QCoro::Task<QVariant> pushReplacementNamed(const QString& name, const QVariant& arguments = {},
                                             const QVariant& result = {});
  // Removes the routes below the new one down to the nearest route named `untilRouteName`,
  // which stays; all of them when no route has that name (or the name is empty).
  QCoro::Task<QVariant> pushAndRemoveUntil(std::unique_ptr<Route> route, const QString& untilRouteName);
  QCoro::Task<QVariant> pushNamedAndRemoveUntil(const QString& name, const QString& untilRouteName,
                                                const QVariant& arguments = {});
  // Replaces the whole stack with the route.
  QCoro::Task<QVariant> pushAndRemoveAll(std::unique_ptr<Route> route);

  // Pops the current route with `result`; false (nothing done) when it is the last one.
  Q_INVOKABLE bool pop(const QVariant& result = {});
  // Pops unless the current route is the last one or refuses (Route::willPop).
  Q_INVOKABLE bool maybePop(const QVariant& result = {});
  // Pops until the current route is named `routeName`; stops at the first route.
  Q_INVOKABLE void popUntil(const QString& routeName);
  // Takes `route` out of the history wherever it is, so a page can close its own route: the
  // current route is popped with `result`; one covered by others is removed (it answers
  // `result`, observers hear didRemove) and fades out where it is. False (nothing done)
  // when the route is not in this navigator's history or is its last route.
  Q_INVOKABLE bool removeRoute(kestrix::platform::Route* route, const QVariant& result = {});
  // The route in the history whose page holds `item`; null when there is none.
  Q_INVOKABLE kestrix::platform::Route* routeOf(QQuickItem* item) const;
  // Whether the page that holds `item` is the current route: in the history, on top.
  Q_INVOKABLE bool showsOnTop(QQuickItem* item) const;

  // What a page's route argument becomes: a value to hand the page in its place, or nothing
  // to keep the one the route was opened with.
  using ArgumentRenewal = std::function<std::optional<QVariant>(const QVariant& value)>;
  // Hands the page of every route in the history, and of every route of the navigators
  // inside those pages, its route arguments (a map) with the values that `renew` replaces
  // replaced; bindings to `routeArguments` read them again. The routes keep the arguments
  // they were opened with, which `renew` is given each time. A page whose arguments `renew`
  // leaves alone is not touched.
  void renewPageArguments(const ArgumentRenewal& renew);

  // The overlay layer: items drawn above every route (bars), made from the QML file `file`
  // with the initial `properties` in the engine's root context, never in a page's, so that
  // one outlives the page that asked for it with its timers and handlers alive. One per
  // file: showing a file again replaces the item still shown. Null (and a warning) when the
  // file cannot be made. The navigator owns the item until closeOverlay() or its own end.
  Q_INVOKABLE QQuickItem* showOverlay(const QUrl& file, const QVariantMap& properties = {});
  // Takes `overlay` away; false when it is not one of this navigator's overlays.
  Q_INVOKABLE bool closeOverlay(QQuickItem* overlay);
  // Whether `item` is one of the overlays this navigator shows.
  bool showsOverlay(const QQuickItem* item) const;

  // The QML forms of the pushes: they answer the route (or throw a JavaScript error), whose
  // completed(result) signal tells when it leaves. A page listens with
  // route.whenCompleted(page, handler), so that a closed page is never called.
  Q_INVOKABLE kestrix::platform::Route* pushPage(const QVariant& page, const QString& name,
                                                 const QVariant& arguments = {});
  Q_INVOKABLE kestrix::platform::Route* pushNamedPage(const QString& name, const QVariant& arguments = {});
  Q_INVOKABLE kestrix::platform::Route* pushReplacementNamedPage(const QString& name,
                                                                 const QVariant& arguments = {},
                                                                 const QVariant& result = {});
  Q_INVOKABLE kestrix::platform::Route* pushNamedPageAndRemoveUntil(const QString& name,
                                                                    const QString& untilRouteName,
                                                                    const QVariant& arguments = {});

  bool canPop() const { return depth() > 1; }
  // Whether QML has finished creating the navigator (its initial route is built by then).
  bool isComplete() const { return isComponentComplete(); }
  int depth() const;
  Route* currentRoute() const;
  QString currentRouteName() const;
  // The history, first route first.
  Q_INVOKABLE QStringList routeNames() const;

  QString initialRoute() const { return initialRoute_; }
  void setInitialRoute(const QString& name);
  QVariantMap routes() const { return routeMap_; }
  // Adds QML pages to the route table, each inside the shared page route.
  void setRoutes(const QVariantMap& routes);
  QString registryName() const { return registryName_; }
  // Registers the navigator in the global NavigatorRegistry under this name.
  void setRegistryName(const QString& name);

 signals:
  void historyChanged();
  void initialRouteChanged();
  void routesChanged();
  void registryNameChanged();

 protected:
  void componentComplete() override;

 private slots:
  void dismissFromBarrier();

 private:
  enum class Below { keep, replaceTop, removeUntil };

  template <typename T>
  static QCoro::Task<std::optional<T>> typedResult(QCoro::Task<QVariant> result);

  Route* add(std::unique_ptr<Route> route, Below below, const QString& untilRouteName = {},
             const QVariant& replacedResult = {});
  Route* addFromQml(const std::function<Route*()>& push);
  void build(Route& route);
  void buildPage(Route& route, QQmlEngine& engine);
  std::vector<Route*> history() const;
  void startEntrance(Route* route);
  void finishEntrance(Route* route);
  void startExit(Route* route);
  void dispose(Route* route);
  void layoutRoutes();
  template <typename Notify>
  void notify(Notify notifyOne);

  RouteTable routeTable_;
  // Every route with items on screen, bottom to top: the history and the routes leaving it.
  std::vector<std::unique_ptr<Route>> stack_;
  std::vector<RouteObserver*> observers_;
  std::shared_ptr<RouteAnimator> animator_;
  QPointer<QQmlComponent> frameComponent_;
  // The overlays shown, each with the file it was made from, and the files' components.
  std::vector<std::pair<QUrl, QPointer<QQuickItem>>> overlays_;
  QHash<QUrl, QPointer<QQmlComponent>> overlayComponents_;
  QString initialRoute_;
  QVariantMap routeMap_;
  QString registryName_;
};

template <typename T>
QCoro::Task<std::optional<T>> Navigator::push(GenericRoute<T> route) {
  return typedResult<T>(push(std::move(route).takeRoute()));
}

template <typename T>
QCoro::Task<std::optional<T>> Navigator::typedResult(QCoro::Task<QVariant> result) {
  co_return GenericRoute<T>::read(co_await std::move(result));
}

}  // namespace kestrix::platform

/*
 * Owns a stack of routes, each shown as a RouteFrame item that holds its page, and overlays drawn
 * above them. add builds the frame and page, pushes the route, marks the routes it replaces as
 * leaving and covered by it, tells observers, completes the leaving routes and starts the
 * entrance. When the entrance ends, the covered routes are disposed. removeRoute marks one route
 * as leaving, completes it and disposes it after its exit animation. layoutRoutes sets every
 * frame's visibility and enabled state after each change, and the QML entry points turn
 * NavigationError into a script error.
 */
#include "platform/navigation/navigator.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQmlProperty>
#include <algorithm>

#include "platform/navigation/navigation_error.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/navigation/route_observer.h"

namespace kestrix::platform {

namespace {
const QUrl kFrameUrl(QStringLiteral("qrc:/Kestrix/Navigation/RouteFrame.qml"));
// Above every route frame (those stay at 0).
constexpr qreal kOverlayZ = 1000;
}

// Walks a copy, so an observer may add or remove observers from its callback; one removed
// meanwhile is skipped, and one added meanwhile waits for the next notification.
template <typename Notify>
void Navigator::notify(Notify notifyOne) {
  const auto observers = observers_;
  for (RouteObserver* observer : observers) {
    if (std::ranges::find(observers_, observer) != observers_.end()) notifyOne(*observer);
  }
}

Navigator::Navigator(QQuickItem* parent) : QQuickItem(parent), animator_(RouteAnimator::defaultAnimator()) {}

Navigator::~Navigator() {
  if (!registryName_.isEmpty()) NavigatorRegistry::global().remove(registryName_, this);
  // Awaiters still resume (with no result); QML handlers are not called while this item dies.
  auto stack = std::move(stack_);
  stack_.clear();
  for (auto& route : stack) route->complete({}, false);
}

// Climbs parent items starting from item itself. With rootNavigator false it stops at the nearest
// navigator; otherwise it keeps climbing and returns the outermost one. The result is null when
// item is null or no navigator is found.
Navigator* Navigator::of(const QQuickItem* item, bool rootNavigator) {
  Navigator* found = nullptr;
  for (auto* current = const_cast<QQuickItem*>(item); current; current = current->parentItem()) {
    if (auto* navigator = qobject_cast<Navigator*>(current)) {
      found = navigator;
      if (!rootNavigator) break;
    }
  }
  return found;
}

void Navigator::addObserver(RouteObserver* observer) { observers_.push_back(observer); }

void Navigator::removeObserver(RouteObserver* observer) { std::erase(observers_, observer); }

void Navigator::setAnimator(std::shared_ptr<RouteAnimator> animator) { animator_ = std::move(animator); }

QCoro::Task<QVariant> Navigator::push(std::unique_ptr<Route> route) {
  // Not itself a coroutine: add runs during this call, so the route is already pushed, and a
  // NavigationError reaches the caller, before the task is awaited.
  return RouteResult::await(add(std::move(route), Below::keep)->result_);
}

QCoro::Task<QVariant> Navigator::pushNamed(const QString& name, const QVariant& arguments) {
  return push(routeTable_.build({name, arguments}));
}

QCoro::Task<QVariant> Navigator::pushReplacement(std::unique_ptr<Route> route, const QVariant& result) {
  // The replaced top route completes with result, while the task waits on the new route's own
  // result.
  return RouteResult::await(add(std::move(route), Below::replaceTop, {}, result)->result_);
}

QCoro::Task<QVariant> Navigator::pushReplacementNamed(const QString& name, const QVariant& arguments,
                                                      const QVariant& result) {
  return pushReplacement(routeTable_.build({name, arguments}), result);
}

QCoro::Task<QVariant> Navigator::pushAndRemoveUntil(std::unique_ptr<Route> route, const QString& untilRouteName) {
  return RouteResult::await(add(std::move(route), Below::removeUntil, untilRouteName)->result_);
}

QCoro::Task<QVariant> Navigator::pushNamedAndRemoveUntil(const QString& name, const QString& untilRouteName,
                                                         const QVariant& arguments) {
  return pushAndRemoveUntil(routeTable_.build({name, arguments}), untilRouteName);
}

QCoro::Task<QVariant> Navigator::pushAndRemoveAll(std::unique_ptr<Route> route) {
  return pushAndRemoveUntil(std::move(route), {});
}

bool Navigator::pop(const QVariant& result) {
  return removeRoute(currentRoute(), result);
}

bool Navigator::maybePop(const QVariant& result) {
  // The current route's willPop may refuse; pop itself never asks it.
  if (!canPop() || !currentRoute()->willPop()) return false;
  return pop(result);
}

// Pops one route at a time until the current route has routeName or canPop refuses; when routeName
// is absent, it pops as far as canPop allows.
void Navigator::popUntil(const QString& routeName) {
  while (canPop() && currentRouteName() != routeName) pop();
}

bool Navigator::removeRoute(Route* route, const QVariant& result) {
  // Any route in the history can go, not only the top. Observers hear of the top as a pop and of a
  // lower one as a removal, and below is the next lower active route or null.
  if (!route || !canPop()) return false;
  const std::vector<Route*> before = history();
  const auto found = std::ranges::find(before, route);
  if (found == before.end()) return false;
  const bool popped = route == before.back();
  Route* below = found == before.begin() ? nullptr : *(found - 1);
  // The route stays in stack_ while it is leaving, so that its frame can animate out; only dispose
  // takes it out of the stack.
  route->status_ = Route::Status::leaving;
  layoutRoutes();
  emit historyChanged();
  notify([&](RouteObserver& observer) {
    if (popped) {
      observer.didPop(*route, below);
    } else {
      observer.didRemove(*route, below);
    }
  });
  // The route completes before its exit animation starts, not when the animation ends.
  route->complete(result, true);
  startExit(route);
  return true;
}

Route* Navigator::routeOf(QQuickItem* item) const {
  for (Route* route : history()) {
    const QQuickItem* page = route->page();
    if (page && (page == item || page->isAncestorOf(item))) return route;
  }
  return nullptr;
}

bool Navigator::showsOnTop(QQuickItem* item) const {
  const Route* route = routeOf(item);
  return route && route == currentRoute();
}

// Each argument in the route's map is offered to renew, and a value it returns replaces that
// argument. Only the page's routeArguments property is written, only when something changed and
// the page declares it. route->arguments() keeps the old map, and arguments that are not a map
// give an empty map.
void Navigator::renewPageArguments(const ArgumentRenewal& renew) {
  for (Route* route : history()) {
    QQuickItem* page = route->page();
    if (!page) continue;
    QVariantMap arguments = route->arguments().toMap();
    bool renewed = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
      if (std::optional<QVariant> value = renew(argument.value())) {
        argument.value() = std::move(*value);
        renewed = true;
      }
    }
    if (renewed && page->metaObject()->indexOfProperty("routeArguments") >= 0) {
      page->setProperty("routeArguments", arguments);
    }
    // The navigators inside the page (a tab's) renew their own pages.
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      for (QQuickItem* child : item->childItems()) {
        if (auto* inner = qobject_cast<Navigator*>(child)) inner->renewPageArguments(renew);
        else visit(child);
      }
    };
    // visit stops at each inner navigator and hands that branch to it, so every nested page is
    // renewed once, by its own navigator.
    visit(page);
  }
}

// Components are cached per file in overlayComponents_. A missing engine, a component that is not
// ready, or a result that is not an item gives a warning and null.
QQuickItem* Navigator::showOverlay(const QUrl& file, const QVariantMap& properties) {
  QQmlEngine* engine = qmlEngine(this);
  if (!engine) {
    qmlWarning(this) << "No QML engine for the overlay " << file.toString();
    return nullptr;
  }
  QPointer<QQmlComponent>& component = overlayComponents_[file];
  if (!component) component = new QQmlComponent(engine, file, QQmlComponent::PreferSynchronous, this);
  if (!component->isReady()) {
    qmlWarning(this) << "The overlay " << file.toString() << " cannot be made: " << component->errorString();
    return nullptr;
  }
  // Entries whose item is already deleted are pruned. A shown overlay from the same file is then
  // closed, so each file has at most one overlay.
  std::erase_if(overlays_, [](const auto& overlay) { return overlay.second.isNull(); });
  const auto shown = std::ranges::find_if(overlays_, [&](const auto& overlay) { return overlay.first == file; });
  if (shown != overlays_.end()) closeOverlay(shown->second);
  // Created in two steps, so that ownership, parents, z and the initial properties are all set
  // before QML completes the item.
  auto* item = qobject_cast<QQuickItem*>(component->beginCreate(engine->rootContext()));
  if (!item) {
    qmlWarning(this) << "The overlay " << file.toString() << " is not an item";
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  item->setParent(this);
  item->setParentItem(this);
  item->setZ(kOverlayZ);
  component->setInitialProperties(item, properties);
  component->completeCreate();
  overlays_.emplace_back(file, item);
  return item;
}

bool Navigator::closeOverlay(QQuickItem* overlay) {
  // Returns false for null, or for an item this navigator did not show. The overlay is hidden and
  // unparented at once, so it leaves the scene before it is deleted.
  const auto found = std::ranges::find_if(overlays_, [&](const auto& shown) { return shown.second == overlay; });
  if (!overlay || found == overlays_.end()) return false;
  overlays_.erase(found);
  overlay->setVisible(false);
  overlay->setParentItem(nullptr);
  // Deleted later: the overlay's own handler may be the one closing it.
  overlay->deleteLater();
  return true;
}

bool Navigator::showsOverlay(const QQuickItem* item) const {
  return item && std::ranges::any_of(overlays_, [item](const auto& shown) { return shown.second == item; });
}

Route* Navigator::pushPage(const QVariant& page, const QString& name, const QVariant& arguments) {
  return addFromQml([&] {
    const QUrl base = qmlContext(this) ? qmlContext(this)->baseUrl() : QUrl();
    const RoutePage source = RoutePage::fromVariant(page, base);
    if (source.isNull()) throw NavigationError(QStringLiteral("Route \"%1\" has no page").arg(name));
    return add(getRoute(source, name, arguments), Below::keep);
  });
}

Route* Navigator::pushNamedPage(const QString& name, const QVariant& arguments) {
  return addFromQml([&] { return add(routeTable_.build({name, arguments}), Below::keep); });
}

Route* Navigator::pushReplacementNamedPage(const QString& name, const QVariant& arguments, const QVariant& result) {
  return addFromQml([&] { return add(routeTable_.build({name, arguments}), Below::replaceTop, {}, result); });
}

Route* Navigator::pushNamedPageAndRemoveUntil(const QString& name, const QString& untilRouteName,
                                              const QVariant& arguments) {
  return addFromQml([&] { return add(routeTable_.build({name, arguments}), Below::removeUntil, untilRouteName); });
}

Route* Navigator::addFromQml(const std::function<Route*()>& push) {
  // Only NavigationError is caught. With an engine it becomes a script exception in the calling
  // QML, otherwise a warning, and null is returned either way.
  try {
    return push();
  } catch (const NavigationError& error) {
    if (auto* engine = qmlEngine(this)) {
      engine->throwError(QString::fromStdString(error.what()));
    } else {
      qmlWarning(this) << error.what();
    }
    return nullptr;
  }
}

int Navigator::depth() const {
  return static_cast<int>(std::ranges::count_if(stack_, [](const auto& route) { return route->isActive(); }));
}

Route* Navigator::currentRoute() const {
  // Searches from the top down, so the newest route for which isActive holds is current; null when
  // there is none.
  const auto found = std::ranges::find_if(stack_.rbegin(), stack_.rend(), [](const auto& route) { return route->isActive(); });
  return found == stack_.rend() ? nullptr : found->get();
}

QString Navigator::currentRouteName() const {
  const Route* current = currentRoute();
  return current ? current->name() : QString();
}

QStringList Navigator::routeNames() const {
  QStringList names;
  for (const Route* route : history()) names << route->name();
  return names;
}

void Navigator::setInitialRoute(const QString& name) {
  // initialRoute_ is read only in componentComplete, so a later change pushes nothing.
  if (initialRoute_ == name) return;
  initialRoute_ = name;
  emit initialRouteChanged();
}

void Navigator::setRoutes(const QVariantMap& routes) {
  // Pages that cannot be resolved get a warning and are left out of routeTable_, but routeMap_
  // keeps the whole map as given.
  const QUrl base = qmlContext(this) ? qmlContext(this)->baseUrl() : QUrl();
  for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
    const RoutePage page = RoutePage::fromVariant(it.value(), base);
    if (page.isNull()) {
      qmlWarning(this) << "Route \"" << it.key() << "\" has no page";
      continue;
    }
    routeTable_.addPage(it.key(), page);
  }
  routeMap_ = routes;
  emit routesChanged();
}

void Navigator::setRegistryName(const QString& name) {
  // The old name is removed from the global registry before the new one is added; an empty name
  // leaves the navigator unregistered.
  if (registryName_ == name) return;
  if (!registryName_.isEmpty()) NavigatorRegistry::global().remove(registryName_, this);
  registryName_ = name;
  if (!registryName_.isEmpty()) NavigatorRegistry::global().add(registryName_, this);
  emit registryNameChanged();
}

void Navigator::componentComplete() {
  // Runs after QML has set every property, so routes and initialRoute are both known. A failing
  // initial route only gives a warning and leaves the stack empty.
  QQuickItem::componentComplete();
  if (initialRoute_.isEmpty()) return;
  try {
    add(routeTable_.build({initialRoute_, {}}), Below::keep);
  } catch (const NavigationError& error) {
    qmlWarning(this) << error.what();
  }
}

void Navigator::dismissFromBarrier() {
  // Reacts only to the barrier of the current route's frame, and only when that route allows
  // dismissal by barrier; taps on other frames are ignored.
  Route* current = currentRoute();
  if (current && current->frame_ == sender() && current->options().barrierDismissible) pop();
}

Route* Navigator::add(std::unique_ptr<Route> route, Below below, const QString& untilRouteName,
                      const QVariant& replacedResult) {
  // The checks and the build come first and may throw before any state changes, so a failure
  // leaves the history as it was. A route object can be pushed only once, from pending.
  if (!route) throw NavigationError(QStringLiteral("No route to push"));
  if (route->status_ != Route::Status::pending) {
    throw NavigationError(QStringLiteral("Route \"%1\" was pushed before").arg(route->name()));
  }
  build(*route);

  const std::vector<Route*> before = history();
  Route* previous = before.empty() ? nullptr : before.back();
  // Leaving routes, top first, each with the route below it in the old history.
  std::vector<std::pair<Route*, Route*>> leaving;
  // replaceTop takes the current top. removeUntil walks down from the top and stops at the newest
  // route named untilRouteName, which stays. With history A, B, C and "A", leaving holds (C, B)
  // and then (B, A). With an empty or unmatched name, every route leaves, and replaceTop on an
  // empty history is a plain push.
  if (below == Below::replaceTop && previous) {
    leaving.emplace_back(previous, before.size() > 1 ? before[before.size() - 2] : nullptr);
  } else if (below == Below::removeUntil) {
    for (auto index = before.size(); index-- > 0;) {
      if (!untilRouteName.isEmpty() && before[index]->name() == untilRouteName) break;
      leaving.emplace_back(before[index], index > 0 ? before[index - 1] : nullptr);
    }
  }

  Route* added = route.get();
  added->status_ = Route::Status::active;
  added->setParent(this);
  QQmlEngine::setObjectOwnership(added, QQmlEngine::CppOwnership);
  stack_.push_back(std::move(route));
  // Leaving routes stay in stack_ and on screen, marked as covered by the new route, until its
  // entrance ends.
  for (auto [gone, _] : leaving) {
    gone->status_ = Route::Status::leaving;
    gone->coveredBy_ = added;
  }
  layoutRoutes();
  emit historyChanged();

  // Observers hear didReplace for a replacement; otherwise they hear didPush and then one
  // didRemove for each leaving route, top first.
  if (below == Below::replaceTop && previous) {
    notify([&](RouteObserver& observer) { observer.didReplace(*added, *previous); });
  } else {
    notify([&](RouteObserver& observer) { observer.didPush(*added, previous); });
    for (auto [gone, underneath] : leaving) {
      notify([gone = gone, underneath = underneath](RouteObserver& observer) {
        observer.didRemove(*gone, underneath);
      });
    }
  }
  // Only a replaced top route gets replacedResult; routes removed below the new one complete with
  // an empty value.
  for (auto [gone, _] : leaving) gone->complete(below == Below::replaceTop ? replacedResult : QVariant(), true);
  startEntrance(added);
  return added;
}

void Navigator::build(Route& route) {
  QQmlEngine* engine = qmlEngine(this);
  if (!engine) throw NavigationError(QStringLiteral("Navigator %1 has no QML engine").arg(objectName()));
  if (!frameComponent_) frameComponent_ = new QQmlComponent(engine, kFrameUrl, this);
  if (frameComponent_->isError()) throw NavigationError(frameComponent_->errorString());

  // Ownership, parents and properties are set between beginCreate and completeCreate. As the
  // route's QObject child, the frame is deleted along with the route, and it is drawn inside the
  // navigator.
  auto* frame = qobject_cast<QQuickItem*>(frameComponent_->beginCreate(engine->rootContext()));
  if (!frame) throw NavigationError(QStringLiteral("Route frame is not an item"));
  QQmlEngine::setObjectOwnership(frame, QQmlEngine::CppOwnership);
  frame->setParent(&route);
  frame->setParentItem(this);
  const Route::Options& options = route.options();
  frame->setProperty("barrierColor", options.barrierColor);
  frame->setProperty("modal", options.modal);
  frame->setProperty("barrierDismissible", options.barrierDismissible);
  frame->setProperty("backgroundSource", options.background);
  // With a forward transition the frame starts transparent, and startEntrance fades it to 1.
  frame->setOpacity(options.transition.forward.count() > 0 ? 0.0 : 1.0);
  frameComponent_->completeCreate();
  // barrierTapped is no signal of QQuickItem, so the string-based connect finds it on the frame at
  // run time.
  connect(frame, SIGNAL(barrierTapped()), this, SLOT(dismissFromBarrier()));
  route.frame_ = frame;
  // The frame (and the page in it) goes with the route when the page cannot be built.
  buildPage(route, *engine);
}

void Navigator::buildPage(Route& route, QQmlEngine& engine) {
  const QString name = route.name();
  // A component given by the route page is used as it is; otherwise one is made from the page's
  // URL and owned by the frame, so it is deleted along with the frame.
  QQmlComponent* component = route.pageSource().component();
  if (!component) {
    if (route.pageSource().url().isEmpty()) throw NavigationError(QStringLiteral("Route \"%1\" has no page").arg(name));
    component = new QQmlComponent(&engine, route.pageSource().url(), QQmlComponent::PreferSynchronous, route.frame_);
  }
  if (!component->isReady()) {
    throw NavigationError(QStringLiteral("Page of route \"%1\" cannot be built: %2").arg(name, component->errorString()));
  }
  // The component's creation context is preferred, so a page component declared inside QML keeps
  // seeing the ids around it.
  QQmlContext* context = component->creationContext() ? component->creationContext() : engine.rootContext();
  QObject* object = component->beginCreate(context);
  if (!object) {
    throw NavigationError(QStringLiteral("Page of route \"%1\" cannot be built: %2").arg(name, component->errorString()));
  }
  auto* page = qobject_cast<QQuickItem*>(object);
  // A created object that is not an item must still be completed before it is deleted.
  if (!page) {
    component->completeCreate();
    delete object;
    throw NavigationError(QStringLiteral("Page of route \"%1\" is not an Item").arg(name));
  }
  QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
  auto* content = route.frame_->property("content").value<QQuickItem*>();
  page->setParent(route.frame_);
  page->setParentItem(content);
  // Set as an initial property, so routeArguments already holds its value when the page's own
  // bindings and completion handlers run.
  if (page->metaObject()->indexOfProperty("routeArguments") >= 0) {
    component->setInitialProperties(page, {{QStringLiteral("routeArguments"), route.arguments()}});
  }
  // The page fills the frame's content item; this is written before completeCreate, like the
  // arguments.
  QQmlProperty(page, QStringLiteral("anchors.fill")).write(QVariant::fromValue(content));
  component->completeCreate();
  route.page_ = page;
}

std::vector<Route*> Navigator::history() const {
  std::vector<Route*> active;
  for (const auto& route : stack_) {
    if (route->isActive()) active.push_back(route.get());
  }
  return active;
}

void Navigator::startEntrance(Route* route) {
  const auto duration = route->options().transition.forward;
  // A zero or negative forward duration finishes the entrance at once.
  if (duration.count() <= 0) {
    finishEntrance(route);
    return;
  }
  // Guarded: if the navigator or the route is deleted before the animation ends, nothing happens.
  animator_->animate(route->frame_, 1.0, duration, [self = QPointer(this), route = QPointer(route)] {
    if (self && route) self->finishEntrance(route);
  });
}

void Navigator::finishEntrance(Route* route) {
  // entered_ lets layoutRoutes hide the routes under an opaque route; the routes it covered stayed
  // visible during the fade-in and are disposed now.
  route->entered_ = true;
  std::vector<Route*> covered;
  for (const auto& other : stack_) {
    if (other->coveredBy_ == route) covered.push_back(other.get());
  }
  for (Route* other : covered) dispose(other);
  layoutRoutes();
}

void Navigator::startExit(Route* route) {
  const auto duration = route->options().transition.reverse;
  // Without a reverse duration the route is disposed at once; otherwise it is disposed after
  // fading to 0, guarded like the entrance.
  if (duration.count() <= 0) {
    dispose(route);
    return;
  }
  animator_->animate(route->frame_, 0.0, duration, [self = QPointer(this), route = QPointer(route)] {
    if (self && route) self->dispose(route);
  });
}

void Navigator::dispose(Route* route) {
  const auto found = std::ranges::find_if(stack_, [route](const auto& owned) { return owned.get() == route; });
  if (found == stack_.end()) return;
  std::unique_ptr<Route> owned = std::move(*found);
  stack_.erase(found);
  if (owned->frame_) {
    owned->frame_->setVisible(false);
    owned->frame_->setParentItem(nullptr);
  }
  // Deleted later: the page may be the one whose handler asked for the pop.
  owned->setParent(nullptr);
  owned.release()->deleteLater();
  // Routes covered by the disposed route go too, as when a route is removed before its entrance
  // ends. They are collected first because each dispose erases from stack_.
  std::vector<Route*> covered;
  for (const auto& other : stack_) {
    if (other->coveredBy_ == route) covered.push_back(other.get());
  }
  for (Route* other : covered) dispose(other);
  layoutRoutes();
}

void Navigator::layoutRoutes() {
  // Walks from the top down. Frames stay visible until an active, entered, opaque route has been
  // passed, and that route's own frame still shows. With A below an opaque B that was just pushed,
  // both show until B's entrance ends, and then A is hidden. Only active routes are enabled, so a
  // leaving one takes no input.
  bool covered = false;
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Route& route = **it;
    if (route.frame_) {
      route.frame_->setVisible(!covered);
      route.frame_->setEnabled(route.isActive());
    }
    if (route.isActive() && route.entered_ && route.options().opaque) covered = true;
  }
}

}  // namespace kestrix::platform

/*
 * Drives a nested navigator from AppBloc's status. The constructor listens for state changes.
 * attach puts one named route per status into the navigator's route table, hooks up the observers
 * and opens the current status. routeFor builds a route through firstScreenFor and the page map.
 * onStatusChanged navigates only when the status name differs from shownStatus_, and it does
 * nothing until attach has set a navigator.
 */
#include "kestrix_mobile/app/initial_flow.h"

#include "kestrix_mobile/app/app_bloc.h"
#include "kestrix_mobile/app/first_screen.h"
#include "platform/async/detach.h"
#include "platform/navigation/navigation_error.h"
#include "platform/navigation/page_route_factory.h"

namespace kestrix::mobile {

using core::AuthStatus;

namespace {

// attach and routeFor both walk this list, so a status missing here gets no route and its name is
// rejected as unsupported.
constexpr AuthStatus kFlowStates[] = {AuthStatus::unauthenticated, AuthStatus::authenticating,
                                      AuthStatus::authenticated, AuthStatus::deletingAccount};

}  // namespace

InitialFlow::InitialFlow(AppBloc& appBloc, const core::FlowResolver& resolver, QHash<QString, QUrl> pages,
                         QObject* parent)
    : QObject(parent), appBloc_(appBloc), resolver_(resolver), pages_(std::move(pages)) {
  connect(&appBloc_, &platform::StateHolder::stateChanged, this, &InitialFlow::onStatusChanged);
}

InitialFlow::~InitialFlow() {
  // navigator_ is a QPointer, so a navigator that was already destroyed reads as null and there
  // are no observers to remove.
  if (!navigator_) return;
  for (platform::RouteObserver* observer : observers_) navigator_->removeObserver(observer);
}

void InitialFlow::attach(platform::Navigator& navigator, std::vector<platform::RouteObserver*> observers) {
  navigator_ = &navigator;
  for (AuthStatus status : kFlowStates) {
    // Each route builder holds only a QPointer to the flow. A navigator that outlives the flow
    // then throws a NavigationError instead of calling into a deleted object.
    navigator.routeTable().add(authStatusName(status), [self = QPointer(this)](const platform::RouteSettings& settings) {
      if (!self) throw platform::NavigationError(QStringLiteral("The first-screen flow is gone"));
      return self->routeFor(settings.name);
    });
  }
  observers_ = std::move(observers);
  for (platform::RouteObserver* observer : observers_) navigator.addObserver(observer);
  // shownStatus_ is recorded before any push, so a later state change with the same status name
  // does not navigate again.
  shownStatus_ = appBloc_.statusName();
  navigator.setInitialRoute(shownStatus_);
  // Only a navigator that is already complete and holds no routes gets this push. In other cases
  // this code adds nothing beyond the initial route set above.
  if (navigator.isComplete() && navigator.depth() == 0) {
    detach(navigator.pushNamed(shownStatus_), QStringLiteral("first screen of ") + shownStatus_);
  }
}

std::unique_ptr<platform::Route> InitialFlow::routeFor(const QString& routeName) const {
  for (AuthStatus status : kFlowStates) {
    if (authStatusName(status) != routeName) continue;
    const FirstScreen screen = firstScreenFor(status, resolver_);
    const QUrl page = pages_.value(screen.page);
    // A page name with no entry in pages_ yields an empty QUrl, which is reported as a
    // NavigationError instead of building a route with no component.
    if (page.isEmpty()) throw platform::NavigationError(QStringLiteral("No page for the first screen ") + screen.page);
    return platform::getRoute(page, routeName, screen.arguments);
  }
  throw platform::NavigationError(QStringLiteral("Error _generateRoute. Unsupported state ") + routeName);
}

void InitialFlow::onStatusChanged() {
  const QString status = appBloc_.statusName();
  if (!navigator_ || status == shownStatus_) return;
  shownStatus_ = status;
  // The navigation task is detached, with a label naming the status it opens.
  detach(navigator_->pushNamedAndRemoveUntil(status, QString()), QStringLiteral("first screen of ") + status);
}

}  // namespace kestrix::mobile

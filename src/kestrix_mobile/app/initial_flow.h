#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <vector>

#include "platform/navigation/navigator.h"

namespace kestrix::core {
class FlowResolver;
}

namespace kestrix::mobile {

class AppBloc;

// The first-screen flow: a nested navigator whose routes are named after the account
// statuses. It starts on the route of the current status and, on every status change,
// replaces its whole stack with the new status's route, so it always holds exactly the
// screen of the current status. Repeated statuses cause no navigation.
//
// The navigator may outlive the flow: its status routes then fail to build (NavigationError)
// and the observers the flow added are taken off it.
class InitialFlow : public QObject {
  Q_OBJECT
 public:
  // `pages` maps the first screens' page names to their QML components.
  InitialFlow(AppBloc& appBloc, const core::FlowResolver& resolver, QHash<QString, QUrl> pages,
              QObject* parent = nullptr);
  ~InitialFlow() override;

  // Sets the navigator's route table and its initial route; `observers` are told of its
  // route changes (route analytics, navigation breadcrumbs) until the flow goes. A navigator
  // that is already complete and empty gets the current status's route at once.
  void attach(platform::Navigator& navigator, std::vector<platform::RouteObserver*> observers = {});

 private:
  std::unique_ptr<platform::Route> routeFor(const QString& routeName) const;
  void onStatusChanged();

  AppBloc& appBloc_;
  const core::FlowResolver& resolver_;
  QHash<QString, QUrl> pages_;
  QPointer<platform::Navigator> navigator_;
  std::vector<platform::RouteObserver*> observers_;
  QString shownStatus_;
};

}  // namespace kestrix::mobile

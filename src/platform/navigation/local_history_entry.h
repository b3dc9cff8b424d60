#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

namespace kestrix::platform {

class Route;

// A surface drawn inside a page (a sheet on the page's own bottom edge, not a route of its
// own) as an entry of the local history of the route holding that page: while it is active,
// the phone's back closes it before the route (SystemBack takes the route's newest entry and
// tells it `dismissed`), and the page stays as it is. In QML, inside the page:
//   LocalHistoryEntry { active: model.showsSheet; onDismissed: model.closeSheet() }
// The handler hides the surface. Once dismissed, the entry stays out of the history until
// `active` turns false and true again; turning false takes it out too.
class LocalHistoryEntry : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

 public:
  using QObject::QObject;
  ~LocalHistoryEntry() override;

  bool active() const { return active_; }
  void setActive(bool active);

 signals:
  void activeChanged();
  // Back took the entry: the surface it stands for is to close.
  void dismissed();

 protected:
  void classBegin() override {}
  void componentComplete() override;

 private:
  friend class Route;

  void enter();
  void leave();
  // Called by the route that took the entry out for the phone's back.
  void dismiss();

  bool active_ = false;
  bool complete_ = false;
  QPointer<Route> route_;
};

}  // namespace kestrix::platform

#pragma once

#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

#include "platform/connectivity/connection_kind.h"

namespace kestrix::platform {

// The connectivity service: the kinds of network connection the device has now, and a
// broadcast of each change. changed() is emitted from the event loop after the change was
// recorded, never inside the call that made it, and only when the list differs from the
// last one; current() already answers the new list when it is emitted.
class Connectivity : public QObject {
  Q_OBJECT

 public:
  // The last list this service learnt.
  QList<ConnectionKind> current() const { return current_; }
  // Asks the device for the list now (a service that always knows it answers current()).
  virtual QCoro::Task<QList<ConnectionKind>> checkConnectivity();

 signals:
  void changed(const QList<kestrix::platform::ConnectionKind>& kinds);

 protected:
  explicit Connectivity(QList<ConnectionKind> initial, QObject* parent = nullptr);

  // Records `kinds` and announces it when it differs from the current list.
  void update(const QList<ConnectionKind>& kinds);

 private:
  QList<ConnectionKind> current_;
};

}  // namespace kestrix::platform

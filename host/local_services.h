#pragma once

#include <QFuture>
#include <QHash>
#include <QString>
#include <QThread>
#include <memory>

#include <qcoro/qcorotask.h>

namespace kestrix::host {

// The servers the App talks to, played on 127.0.0.1 when no server settings are given, so
// the App runs offline on one machine: the account backend (codes go to the log), profile,
// identify and content-delivery services, the geo-location service and the analytics
// vendor's settings endpoint. They start and answer on a thread of their own, so neither
// holds up the host's window. The accounts (users and sessions) are kept in `accountsFile`
// between runs; `fresh` forgets what it holds first.
class LocalServices {
 public:
  // Starts the servers' thread and, on it, the servers.
  LocalServices(const QString& accountsFile, bool fresh);
  // Stops the servers on their thread, then the thread.
  ~LocalServices();

  // Waits until every server listens, then points the App's settings at them. Throws when a
  // server cannot start.
  QCoro::Task<> applySettings();

 private:
  struct Servers;

  QThread thread_;
  QObject* context_;  // lives on thread_, which deletes it when it ends
  std::unique_ptr<Servers> servers_;  // made and destroyed on thread_
  QFuture<QHash<QString, QString>> settings_;  // the settings that point at the servers
};

}  // namespace kestrix::host

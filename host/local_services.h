#pragma once

#include <QFuture>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "fakes/account/fake_content_delivery.h"
#include "host_options.h"

namespace kestrix::host {

// The servers the App talks to, played on 127.0.0.1 when no server settings are given, so
// the App runs offline on one machine: the account backend (codes go to the log), profile,
// identify and content-delivery services, the geo-location service, the analytics vendor's
// settings endpoint, the breach-monitoring service (its codes go to the log too), and two
// web-serving devices of the Wi-Fi network (the cameras of SimulatedWifi, on the port the
// hidden-camera detector is pointed at). The content-delivery service also plays the
// tutorial-video host, serving the files of a directory. Their sockets are opened at once, so the App's settings can
// point at them straight away; the servers themselves start and answer on a thread of their
// own (a connection made before they run waits in its socket's queue), so neither holds up
// the host's window. The accounts (users and sessions) and the breach monitor's addresses
// (with their verification and fixed breaches) are kept in their files between runs: read
// and checked once at start, before the host takes the data directory, and handed to the
// servers; `fresh` forgets what those hold first. What a kill left half done is ended when
// the servers start: the temporary files of writes cut short go, and so do the monitored
// addresses of an account that no longer exists (its deletion was cut short between the two
// files).
class LocalServices {
 public:
  // Where the services keep what outlives a run.
  struct Files {
    QString accounts;
    QString breachMonitor;
    // The tutorial videos, served at their paths under it; read only.
    QString tutorialVideos;
  };

  // What the services kept in their files on earlier runs, as read at start.
  struct Kept {
    std::optional<QJsonObject> accounts;
    std::optional<QJsonObject> breachMonitor;
  };

  // Where the services keep what outlives a run: in the data directory, the tutorial videos
  // where the options say.
  static Files filesFor(const HostOptions& options);
  // Reads what the services kept in `files`, nothing when `fresh` (the files are forgotten).
  // Throws std::runtime_error with one line naming the file and why it cannot be used: a
  // folder, unreadable, not valid JSON (and where) or not one JSON object.
  static Kept readKept(const Files& files, bool fresh);

  // Opens the sockets (throws when a port cannot be had) and starts the servers' thread and,
  // on it, the servers with what `kept` holds (readKept() of `files`).
  LocalServices(const Files& files, Kept kept, bool fresh, const QList<QHostAddress>& cameras);
  // Stops the servers on their thread, then the thread.
  ~LocalServices();

  // Points the App's settings at the servers.
  void applySettings() const;
  // Completes once every server runs; throws when one cannot start (e.g. a kept file that
  // cannot be forgotten).
  QCoro::Task<> running();
  // The content service's latest-OS-version file of `supportArticleId` holds `version` from
  // now on; without one the file is missing (404).
  void serveLatestIosVersion(const QString& supportArticleId, const std::optional<QString>& version);
  // What the tutorial-video host has answered so far, oldest first (empty until the servers run).
  QList<fakes::FakeContentDelivery::FileRequest> tutorialVideoRequests();
  // The account backend holds an account for `email` from now on, as after a sign-up, once
  // that is kept; throws fakes::StateNotKept (nothing made) when it cannot be.
  QCoro::Task<> addAccount(QString email);
  // The profile service answers `profileJson` (one JSON object) for the account `email` from
  // now on (the App asks once per sign-in).
  void setWebProfile(const QString& email, const QByteArray& profileJson);
  // The geo-location service places the user in the country `countryCode` (and `city`) from
  // now on; the App looks it up once per run.
  void setGeoCountry(const QString& countryCode, const QString& city);

 private:
  struct Sockets;
  struct Servers;

  QThread thread_;
  QObject* context_;  // lives on thread_, which deletes it when it ends
  std::unique_ptr<Servers> servers_;  // made and destroyed on thread_
  QHash<QString, QString> settings_;  // the settings that point at the servers
  QFuture<void> running_;
};

}  // namespace kestrix::host

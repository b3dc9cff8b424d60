#pragma once

#include <QString>

class QCoreApplication;

namespace kestrix::host {

// What the host is asked to do on its command line. Every path in it is absolute: a relative
// one is read from the working directory at start.
struct HostOptions {
  QString dataDirectory;
  // The control interface's socket (default: "control.sock" in the data directory).
  QString controlSocket;
  // The settings file (server hosts, keys); without one the host plays the servers itself.
  QString settingsFile;
  // The remote-configuration values (JSON) the App reads, with or without a settings file.
  QString remoteConfigFile;
  // The directory whose files the local content service serves as the tutorial-video host.
  QString tutorialVideos;
  // The local services start without the accounts kept from earlier runs.
  bool freshServices = false;
  // The simulated phone's profile (JSON); empty for the defaults.
  QString deviceProfile;
  // The link the device was launched with, answered to "initialLink".
  QString launchLink;
  // The universal link the device was launched with, answered to "getInitialLink".
  QString universalLink;
  bool quitAfterStart = false;
  // Quit once start-up has finished and a frame has shown the item of this object name; empty
  // for none.
  QString quitWhenShown;
  // http and https links the App opens go to the desktop's browser too (else only recorded).
  bool openWebLinks = false;
  // Print the time of every start-up step to stderr.
  bool traceStartUp = false;

  static HostOptions parse(const QCoreApplication& app);
};

}  // namespace kestrix::host

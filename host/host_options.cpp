/*
 * Turns the host's command line into a HostOptions value. Each option is declared with its help
 * text, registered with one QCommandLineParser and read back once the parser has processed the
 * arguments. Every path is made absolute against the working directory at start. Absent options
 * get defaults: the user's writable app-data location for the data directory, control.sock inside
 * that directory for the socket, and a build-time directory for the tutorial videos.
 */
#include "host_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kestrix::host {
namespace {

// A path of the command line as the working directory at start reads it, so nothing later
// takes it relative to another folder (a local socket's name is taken in the temporary
// folder); empty stays empty.
QString fromWorkingDirectory(const QString& path) {
  // absoluteFilePath keeps an absolute path as it is and joins a relative one to the current
  // directory; for example, "profiles/a.json" given in /home/u becomes /home/u/profiles/a.json.
  return path.isEmpty() ? path : QDir::current().absoluteFilePath(path);
}

}  // namespace

// process() ends the program itself on --help, on an unknown option or on an option missing its
// value, so the reads below only ever see a command line that parsed.
HostOptions HostOptions::parse(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Runs the Kestrix App on a simulated phone."));
  parser.addHelpOption();
  // An option built with a third argument (a value name) expects a value and is read with value();
  // one without it is a flag read with isSet().
  const QCommandLineOption dataDir(
      QStringLiteral("data-dir"), QStringLiteral("The device's data directory (default: the user's app data)."),
      QStringLiteral("path"));
  const QCommandLineOption quit(QStringLiteral("quit-after-start"),
                                QStringLiteral("Quit once the App has started and shown a frame."));
  const QCommandLineOption quitWhenShown(
      QStringLiteral("quit-when-shown"),
      QStringLiteral("Say \"<objectName> shown\" once a frame shows the item of that object name, and quit "
                     "once start-up has also finished."),
      QStringLiteral("objectName"));
  const QCommandLineOption control(QStringLiteral("control"),
                                   QStringLiteral("The control interface's socket (default: control.sock in the data directory)."),
                                   QStringLiteral("path"));
  const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Launch the App by this link."),
                                QStringLiteral("url"));
  const QCommandLineOption universalLink(QStringLiteral("universal-link"),
                                         QStringLiteral("Launch the App by this universal link."), QStringLiteral("url"));
  const QCommandLineOption profile(QStringLiteral("device-profile"),
                                   QStringLiteral("The simulated phone's profile (JSON)."), QStringLiteral("file"));
  const QCommandLineOption settings(QStringLiteral("settings"),
                                    QStringLiteral("The App's settings file (JSON); without one, local servers are started."),
                                    QStringLiteral("file"));
  const QCommandLineOption remoteConfig(
      QStringLiteral("remote-config"),
      QStringLiteral("The remote-configuration values the App reads (JSON object of key -> value); "
                     "the local servers still start unless --settings is given."),
      QStringLiteral("file"));
  const QCommandLineOption freshServices(
      QStringLiteral("fresh-services"),
      QStringLiteral("Start the local servers without the accounts kept in the data directory (they are forgotten)."));
  const QCommandLineOption tutorialVideos(
      QStringLiteral("tutorial-videos"),
      QStringLiteral("The directory the local content service serves the tutorial videos from (default: the "
                     "source tree's assets/tutorial_videos)."),
      QStringLiteral("path"));
  const QCommandLineOption trace(QStringLiteral("trace-start-up"),
                                 QStringLiteral("Print the time of every start-up step to stderr."));
  const QCommandLineOption webLinks(
      QStringLiteral("open-web-links"),
      QStringLiteral("Open the http and https links the App opens in the desktop's browser (else they are only recorded)."));
  // The order of addOption calls is the order --help lists the options in, independent of the
  // declaration order above.
  parser.addOption(settings);
  parser.addOption(remoteConfig);
  parser.addOption(freshServices);
  parser.addOption(tutorialVideos);
  parser.addOption(profile);
  parser.addOption(dataDir);
  parser.addOption(control);
  parser.addOption(link);
  parser.addOption(universalLink);
  parser.addOption(quit);
  parser.addOption(quitWhenShown);
  parser.addOption(trace);
  parser.addOption(webLinks);
  parser.process(app);

  HostOptions options;
  // Resolved first because the default control socket below is built from it.
  options.dataDirectory = fromWorkingDirectory(
      parser.isSet(dataDir) ? parser.value(dataDir) : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  // The default needs no fromWorkingDirectory: it appends to the data directory, which is already
  // absolute.
  options.controlSocket = parser.isSet(control) ? fromWorkingDirectory(parser.value(control))
                                                : options.dataDirectory + QStringLiteral("/control.sock");
  // Links are URLs, not paths, so they are kept as given; an absent option reads as an empty
  // string.
  options.launchLink = parser.value(link);
  options.universalLink = parser.value(universalLink);
  options.deviceProfile = fromWorkingDirectory(parser.value(profile));
  options.settingsFile = fromWorkingDirectory(parser.value(settings));
  options.remoteConfigFile = fromWorkingDirectory(parser.value(remoteConfig));
  options.freshServices = parser.isSet(freshServices);
  // The build-time default also goes through fromWorkingDirectory, so a relative value of the
  // macro is taken against the working directory too.
  options.tutorialVideos = fromWorkingDirectory(parser.isSet(tutorialVideos) ? parser.value(tutorialVideos)
                                                                             : QStringLiteral(KESTRIX_TUTORIAL_VIDEOS_DIR));
  options.quitAfterStart = parser.isSet(quit);
  // Empty when the option is absent, which quitIfDone reads as awaiting no item.
  options.quitWhenShown = parser.value(quitWhenShown);
  options.traceStartUp = parser.isSet(trace);
  options.openWebLinks = parser.isSet(webLinks);
  return options;
}

}  // namespace kestrix::host

#include "host_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

namespace kestrix::host {

HostOptions HostOptions::parse(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Runs the Kestrix App on a simulated phone."));
  parser.addHelpOption();
  const QCommandLineOption dataDir(
      QStringLiteral("data-dir"), QStringLiteral("The device's data directory (default: the user's app data)."),
      QStringLiteral("path"));
  const QCommandLineOption quit(QStringLiteral("quit-after-start"),
                                QStringLiteral("Quit once the first frame of the App is shown."));
  parser.addOption(dataDir);
  parser.addOption(quit);
  parser.process(app);

  HostOptions options;
  options.dataDirectory = parser.isSet(dataDir)
                              ? parser.value(dataDir)
                              : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  options.quitAfterStart = parser.isSet(quit);
  return options;
}

}  // namespace kestrix::host

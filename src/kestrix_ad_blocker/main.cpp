// The content-blocker extension's main routine on Linux: handles one request as the
// browser's content-blocker service would make it, writes the rule list to standard
// output and the log lines to standard error, and exits with the request's outcome.

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "kestrix_ad_blocker/ad_blocker_build_settings.h"
#include "kestrix_ad_blocker/content_blocker_request_handler.h"
#include "kestrix_ad_blocker/linux_extension_context.h"

namespace {

enum ExitStatus {
  handedOver = 0,
  deliveryFailed = 3,
  // Plus the code of the cancelling error.
  cancelled = 10,
};

QString defaultHostDataDirectory() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/kestrix");
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace kestrix::ad_blocker;

  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kestrix_ad_blocker"));
  // Standard error is this program's system log: its lines are the handler's own text.
  qSetMessagePattern(QStringLiteral("%{message}"));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Hands the content-blocker rule list to standard output.\n"
                     "Exit status: 0 rules handed over, 3 standard output not writable,\n"
                     "10 no rules found, 11 the rule file could not be read."));
  parser.addHelpOption();
  const QCommandLineOption dataDir(
      QStringLiteral("data-dir"),
      QStringLiteral("The host's data directory (default %1).").arg(defaultHostDataDirectory()),
      QStringLiteral("dir"), defaultHostDataDirectory());
  const QCommandLineOption bundleDir(
      QStringLiteral("bundle-dir"),
      QStringLiteral("The extension's resources (default: the built-in ones)."),
      QStringLiteral("dir"), QStringLiteral(":/kestrix_ad_blocker"));
  const QCommandLineOption appGroup(QStringLiteral("app-group"),
                                    QStringLiteral("The application group identifier (default %1).")
                                        .arg(QLatin1String(build_settings::appGroupIdentifier)),
                                    QStringLiteral("id"),
                                    QString::fromLatin1(build_settings::appGroupIdentifier));
  parser.addOptions({dataDir, bundleDir, appGroup});
  parser.process(app);

  QFile output;
  if (!output.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
    return deliveryFailed;

  LinuxExtensionContext context(parser.value(dataDir), parser.value(bundleDir), output);
  ContentBlockerRequestHandler(parser.value(appGroup)).beginRequest(context);

  switch (context.outcome()) {
    case LinuxExtensionContext::Outcome::completed:
      return handedOver;
    case LinuxExtensionContext::Outcome::cancelled:
      return cancelled + context.cancelError()->code;
    case LinuxExtensionContext::Outcome::pending:
    case LinuxExtensionContext::Outcome::deliveryFailed:
      break;
  }
  return deliveryFailed;
}

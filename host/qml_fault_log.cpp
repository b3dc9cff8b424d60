/*
 * Installs a Qt message handler that first passes every message to the handler it replaced. It
 * then appends each warning or worse that isQmlFault picks out to the named file.
 */
#include "qml_fault_log.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include "platform/logging/qml_fault.h"

namespace kestrix::host {

namespace {

QtMessageHandler previousHandler = nullptr;
QString faultLogPath;
QMutex faultLogMutex;

void logQmlFault(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previousHandler) previousHandler(type, context, message);
  if (type == QtDebugMsg || type == QtInfoMsg || !platform::isQmlFault(message)) return;
  const QMutexLocker lock(&faultLogMutex);
  QFile log(faultLogPath);
  // Newlines become spaces, so each fault takes one line. The file is opened for each fault, and a
  // file that cannot be opened is skipped.
  if (log.open(QIODevice::Append | QIODevice::Text)) log.write(message.toUtf8().replace('\n', ' ') + '\n');
}

}  // namespace

void installQmlFaultLog() {
  faultLogPath = qEnvironmentVariable("KESTRIX_QML_FAULT_LOG");
  if (faultLogPath.isEmpty()) return;
  previousHandler = qInstallMessageHandler(logQmlFault);
}

}  // namespace kestrix::host

/*
 * Builds a NativeContext from Qt's view of the application and this machine, for use when the host
 * cannot supply one.
 */
#include "analytics/native_context/local_native_context.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>
#include <QTimeZone>

namespace kestrix::analytics {

NativeContext localNativeContext() {
  NativeContext context;
  // The fields go in the order build, name, namespace, version, so build and version both get the
  // application version.
  context.app = NativeContextApp{
      QCoreApplication::applicationVersion(), QCoreApplication::applicationName(),
      QCoreApplication::organizationDomain(), QCoreApplication::applicationVersion()};
  context.device.type = QSysInfo::kernelType();
  context.os = NativeContextOS{QSysInfo::productType(), QSysInfo::productVersion()};
  // QLocale::name gives a form like "en_US", and the underscore is turned into a hyphen, giving
  // "en-US".
  context.locale = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
  context.timezone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
  return context;
}

}  // namespace kestrix::analytics

#include "shared_ui/kit/qml_file_types.h"

#include <QDir>
#include <QQmlEngine>
#include <QUrl>

namespace kestrix::shared_ui {

QStringList qmlFileTypes(const QString& directory) {
  QStringList types;
  for (const QString& file : QDir(directory).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name)) {
    if (file.isEmpty() || !file.front().isUpper()) continue;
    types.append(file.chopped(4));
  }
  return types;
}

void registerQmlFileTypes(const char* uri, const QString& directory) {
  for (const QString& type : qmlFileTypes(directory)) {
    const QUrl url(QStringLiteral("qrc%1/%2.qml").arg(directory, type));
    qmlRegisterType(url, uri, 1, 0, qPrintable(type));
  }
}

}  // namespace kestrix::shared_ui

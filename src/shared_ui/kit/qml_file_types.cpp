#include "shared_ui/kit/qml_file_types.h"

#include <QQmlEngine>
#include <QResource>
#include <QUrl>

namespace kestrix::shared_ui {

namespace {

// A resource directory's entries as the resource tree names them. A QDir listing makes a file
// information of each entry (34,000 instructions an entry, 230 entries listed at start).
class ResourceDirectory : public QResource {
 public:
  using QResource::QResource;
  using QResource::children;
};

}  // namespace

QStringList qmlFileTypes(const QString& directory) {
  QStringList types;
  for (const QString& file : ResourceDirectory(directory).children()) {
    if (!file.endsWith(QLatin1String(".qml")) || !file.front().isUpper()) continue;
    types.append(file.chopped(4));
  }
  types.sort();
  return types;
}

void registerQmlFileTypes(const char* uri, const QString& directory) {
  for (const QString& type : qmlFileTypes(directory)) {
    const QUrl url(QStringLiteral("qrc%1/%2.qml").arg(directory, type));
    qmlRegisterType(url, uri, 1, 0, qPrintable(type));
  }
}

}  // namespace kestrix::shared_ui

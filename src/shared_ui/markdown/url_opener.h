#pragma once

#include <QObject>
#include <QUrl>

namespace kestrix::shared_ui {

// Opens a link the user tapped. The default hands it to the system (QDesktopServices);
// screens take one as a property so tests can put a recording one in its place.
class UrlOpener : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  Q_INVOKABLE virtual void open(const QUrl& url);
};

}  // namespace kestrix::shared_ui

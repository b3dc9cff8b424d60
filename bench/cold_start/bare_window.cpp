// The cold-start baseline: what any Qt Quick app pays to show a phone-sized window with one
// text. It is set up like the host's view (a QQuickView of 390x844 sizing its root item) and
// watched as the host's is with --quit-when-shown: once a frame showing the Text (object name
// "text") is on screen, it says "text shown" on stdout and quits.
#include <QGuiApplication>
#include <QQuickView>
#include <QTextStream>

#include "item_shown_watch.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/bench/cold_start/BareWindow.qml")));
  if (view.status() != QQuickView::Ready) return 1;
  const auto* watch = new kestrix::host::ItemShownWatch(view, QStringLiteral("text"));
  QObject::connect(watch, &kestrix::host::ItemShownWatch::shown, &app, [watch] {
    QTextStream(stdout) << watch->objectName() << " shown" << Qt::endl;
    QCoreApplication::exit(0);
  });
  view.show();
  return app.exec();
}

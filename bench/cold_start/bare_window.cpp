// The cold-start baseline: what any Qt Quick app pays to show a phone-sized window. It is
// set up like the host's view (a QQuickView of 390x844 sizing its root item), shows one
// Rectangle, says "first frame swapped" on stdout once its first frame is on screen, and quits.
#include <QGuiApplication>
#include <QQuickView>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/bench/cold_start/BareWindow.qml")));
  if (view.status() != QQuickView::Ready) return 1;
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &app,
      [] {
        std::printf("first frame swapped\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      },
      Qt::SingleShotConnection);
  view.show();
  return app.exec();
}

#pragma once

#include <QAtomicInt>
#include <QImage>
#include <QList>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>

#include "shared_ui/theme/kit_markup.h"

// Texts from outside the App (a network's name, an address, a breach's title) that look like
// markup, and what the screens show of them: each is shown exactly as it is, never read as a
// tag, an entity, a picture or a link, and never makes the App load anything.
namespace outside_text {

struct Sample {
  const char* name;
  QString text;
};

// One each of what markup would read: tags, a local file as a picture, an entity, a picture
// the scene's ImageRequestProbe would serve, a link and a line break, Markdown's picture.
inline QList<Sample> markupLookingTexts() {
  return {{"tags, a local picture and an entity", "<b>Bold</b><img src=\"file:///etc/hostname\"> &amp; Café"},
          {"a picture the scene would serve", "Net <img src=\"image://probe/wifi\">"},
          {"a link and a line break", "<a href=\"https://example.com\">x</a><br>y"},
          {"a Markdown picture", "![x](file:///etc/hostname)"}};
}

// The pictures a scene asks for under "image://probe/": none, where nothing is read as markup.
class ImageRequestProbe : public QQuickImageProvider {
 public:
  ImageRequestProbe() : QQuickImageProvider(QQuickImageProvider::Image) {}

  // Adds a probe to `engine`, which owns it.
  static ImageRequestProbe& installIn(QQmlEngine& engine) {
    auto* probe = new ImageRequestProbe;
    engine.addImageProvider(QStringLiteral("probe"), probe);
    return *probe;
  }

  QImage requestImage(const QString&, QSize* size, const QSize&) override {
    requests.ref();
    if (size) *size = QSize(8, 8);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
  }

  QAtomicInt requests;
};

// What the visible text items under `root` show, in painting order.
inline QStringList shownTexts(const QQuickItem* root) {
  QStringList shown;
  if (!root->isVisible()) return shown;
  if (root->inherits("QQuickText") || root->inherits("QQuickTextEdit") || root->inherits("QQuickTextInput")) {
    shown << kestrix::shared_ui::KitMarkup::shownText(*root);
  }
  for (const QQuickItem* child : root->childItems()) shown << shownTexts(child);
  return shown;
}

// Checks that some visible text under `root` shows `text` as it is (alone, or after a label)
// and that the scene asked `probe` for no picture.
inline void verifyShownAsItIs(const QQuickItem* root, const ImageRequestProbe& probe, const QString& text) {
  const QStringList shown = shownTexts(root);
  QVERIFY2(std::any_of(shown.cbegin(), shown.cend(), [&text](const QString& one) { return one.contains(text); }),
           qPrintable(QStringLiteral("shown: ") + shown.join(QStringLiteral(" | "))));
  QCOMPARE(probe.requests.loadAcquire(), 0);
}

}  // namespace outside_text

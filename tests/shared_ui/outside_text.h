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
#include <QTextLayout>
#include <algorithm>
#include <functional>

#include "shared_ui/theme/kit_markup.h"

// Texts from outside the App (a network's name, an address, a breach's title) that look like
// markup or carry direction controls, and what the screens show of them: each is shown exactly
// as it is, never read as a tag, an entity, a picture or a link, never makes the App load
// anything, and inside a sentence keeps its direction to itself.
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

// Values whose direction controls would reach past them into the App's words: a right-to-left
// override (which turns a left-to-right sentence around), and a pop that no isolate opened
// before a left-to-right override (which would close the isolate around the value early and
// turn a right-to-left sentence around).
inline QList<Sample> directionTexts() {
  return {{"a right-to-left override", QStringLiteral(u"\u202Emoc.elpmaxe@<b>x</b>")},
          {"a pop, then a left-to-right override", QStringLiteral(u"\u2069\u202D\u0645\u062A\u062C\u0631 x")}};
}

// Every kind of value above.
inline QList<Sample> hostileTexts() { return markupLookingTexts() + directionTexts(); }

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

// The characters of `sentence` outside every `value` in it, in the order a line of `font`
// draws them (left to right), directional marks and isolates left out.
inline QString drawnWordsAround(const QString& sentence, const QString& value, const QFont& font) {
  QTextLayout layout(sentence, font);
  QTextOption option;
  option.setTextDirection(sentence.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  QList<qsizetype> words;
  for (qsizetype at = 0; at < sentence.size();) {
    if (!value.isEmpty() && QStringView(sentence).sliced(at).startsWith(value)) {
      at += value.size();
      continue;
    }
    if (sentence.at(at).category() != QChar::Other_Format) words << at;
    ++at;
  }
  // Each character at its leading edge: its left in a left-to-right run, its right otherwise.
  std::stable_sort(words.begin(), words.end(),
                   [&line](qsizetype a, qsizetype b) { return line.cursorToX(int(a)) < line.cursorToX(int(b)); });
  QString drawn;
  for (const qsizetype at : words) drawn += sentence.at(at);
  return drawn;
}

// Checks that some visible text under `root` shows `text` as it is, and that the scene asked
// `probe` for no picture. A text showing more than `text` (and directional marks) holds it
// as a sentence of the App does: between a first-strong isolate and its pop, with the App's
// words drawn in the order they have around a plain value.
inline void verifyShownAsItIs(const QQuickItem* root, const ImageRequestProbe& probe, const QString& text) {
  QStringList shown;
  QList<const QQuickItem*> showing;
  const std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
      const QString one = kestrix::shared_ui::KitMarkup::shownText(*item);
      shown << one;
      if (one.contains(text)) showing << item;
    }
    for (const QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  QVERIFY2(!showing.isEmpty(), qPrintable(QStringLiteral("shown: ") + shown.join(QStringLiteral(" | "))));
  for (const QQuickItem* item : showing) {
    const QString one = kestrix::shared_ui::KitMarkup::shownText(*item);
    if (QString(one).remove(QChar(0x200E)).remove(QChar(0x200F)) == text) continue;  // alone
    QVERIFY2(one.contains(QChar(0x2068) + text + QChar(0x2069)), qPrintable(QStringLiteral("not isolated: ") + one));
    const QString plainValue(QChar(0xE000));  // a left-to-right letter no sentence holds
    const QString plain = QString(one).replace(text, plainValue);
    const QFont font = item->property("font").value<QFont>();
    QCOMPARE(drawnWordsAround(one, text, font), drawnWordsAround(plain, plainValue, font));
  }
  QCOMPARE(probe.requests.loadAcquire(), 0);
}

}  // namespace outside_text

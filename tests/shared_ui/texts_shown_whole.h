#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStringList>

// The visible texts inside `frame` (a tile, a card) that are not shown whole, each as
// "<text>: <why>": cut (elided, or lines dropped), a word broken over two lines, wider or
// taller than their own box, or with their box reaching past the frame. Empty when every text shows whole. The frame's
// texts need a layout first: create the scene and let it settle before asking.
inline QStringList textsNotShownWhole(const QQuickItem* frame) {
  QStringList faults;
  const QRectF bounds(0, 0, frame->width(), frame->height());
  const auto check = [&](const QQuickItem* item, const auto& self) -> void {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
      const QString text = item->property("text").toString();
      const QRectF box = item->mapRectToItem(frame, QRectF(0, 0, item->width(), item->height()));
      QStringList why;
      if (item->property("truncated").toBool()) why << QStringLiteral("cut");
      // Text.Wrap and Text.WrapAnywhere break a word that is wider than the line (plain texts;
      // a line may end after a hyphen).
      const int wrapMode = item->property("wrapMode").toInt();
      if ((wrapMode == 3 || wrapMode == 4) && !text.contains(QLatin1Char('<'))) {
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+|(?<=-)")), Qt::SkipEmptyParts)) {
          if (metrics.horizontalAdvance(word) > item->width() + 0.5) why << QStringLiteral("a word broken");
        }
      }
      if (item->property("contentWidth").toReal() > item->width() + 0.5) why << QStringLiteral("wider than its box");
      if (item->property("contentHeight").toReal() > item->height() + 0.5) why << QStringLiteral("taller than its box");
      if (!bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) why << QStringLiteral("past its frame");
      if (!why.isEmpty()) faults << text + QStringLiteral(": ") + why.join(QStringLiteral(", "));
    }
    for (const QQuickItem* child : item->childItems()) self(child, self);
  };
  check(frame, check);
  return faults;
}

// What keeps `text`, showing a value from outside (an address, a phone number), from showing
// it whole within `frame` (its row, its box), each as "<why>": cut, wider or taller than its
// own box, drawn below its smallest size, or with its box reaching past the frame. A word of
// the value too long for its line even at the smallest size may be broken over lines. Empty
// when the value shows whole.
inline QStringList valueNotShownWhole(const QQuickItem* text, const QQuickItem* frame) {
  QStringList why;
  if (text->property("truncated").toBool()) why << QStringLiteral("cut");
  if (text->property("contentWidth").toReal() > text->width() + 0.5) why << QStringLiteral("wider than its box");
  if (text->property("contentHeight").toReal() > text->height() + 0.5) why << QStringLiteral("taller than its box");
  if (text->property("font").value<QFont>().pixelSize() < text->property("minimumPixelSize").toInt())
    why << QStringLiteral("below its smallest size");
  const QRectF box = text->mapRectToItem(frame, QRectF(0, 0, text->width(), text->height()));
  if (!QRectF(0, 0, frame->width(), frame->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
    why << QStringLiteral("past its frame");
  return why;
}

#include "bottom_inset_controls.h"

#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <algorithm>

namespace {

// Whether a person taps or types into `item` itself.
bool isControl(const QQuickItem& item) {
  if (item.inherits("QQuickMouseArea") || item.inherits("QQuickAbstractButton")) return true;
  if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) return !item.property("readOnly").toBool();
  const QList<QObject*> children = item.children();
  return std::any_of(children.begin(), children.end(),
                     [](const QObject* child) { return child->inherits("QQuickTapHandler"); });
}

// The first text shown in `item` or below it, to tell a nameless control by.
QString firstText(const QQuickItem& item) {
  const QString text = item.property("text").toString();
  if (!text.isEmpty()) return text;
  for (const QQuickItem* child : item.childItems()) {
    const QString found = firstText(*child);
    if (!found.isEmpty()) return found;
  }
  return {};
}

// The control's name, else the nearest named item around it, with its type and text.
QString describe(const QQuickItem& control) {
  const QQuickItem* named = &control;
  while (named && named->objectName().isEmpty()) named = named->parentItem();
  QString text = firstText(control);
  if (text.isEmpty() && control.parentItem()) text = firstText(*control.parentItem());
  return QStringLiteral("%1 (%2 in '%3')")
      .arg(text.isEmpty() ? QStringLiteral("-") : QStringLiteral("\"%1\"").arg(text.left(40)),
           QString::fromLatin1(control.metaObject()->className()),
           named ? named->objectName() : QStringLiteral("the scene"));
}

struct Sweep {
  QSizeF window;
  qreal insetTop;
  QStringList found;

  // Visits `item` as it stands when every list around it is scrolled to its end, which moves
  // it up by `scrolled`; `clip` is the part of the scene that the clipping items around it
  // then let show.
  void visit(const QQuickItem& item, QRectF clip, qreal scrolled) {
    if (!item.isVisible() || item.opacity() == 0.0) return;
    const QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).translated(0, -scrolled);
    if (item.clip()) clip = clip.intersected(rect);
    const QRectF shown = rect.intersected(clip);
    const bool surface = rect.width() >= window.width() && rect.height() >= window.height() / 3;
    if (isControl(item) && !surface && !shown.isEmpty() && shown.bottom() - insetTop > 0.5) {
      found << QStringLiteral("%1: %2 points into the inset").arg(describe(item)).arg(qRound(shown.bottom() - insetTop));
    }
    if (item.inherits("QQuickFlickable")) {
      const qreal end = item.property("originY").toReal() + item.property("contentHeight").toReal() +
                        item.property("bottomMargin").toReal() - item.height();
      scrolled += std::max<qreal>(0, end - item.property("contentY").toReal());
    }
    for (const QQuickItem* child : item.childItems()) visit(*child, clip, scrolled);
  }
};

}  // namespace

QStringList controlsInBottomInset(QQuickItem& root, qreal windowHeight, qreal inset) {
  Sweep sweep{QSizeF(root.width(), windowHeight), windowHeight - inset, {}};
  sweep.visit(root, QRectF(0, 0, root.width(), windowHeight), 0);
  return sweep.found;
}

#include "bottom_inset_faults.h"

#include <QMetaObject>
#include <QPointF>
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

// Whether `flickable` moves its content up and down (a carousel moves it sideways).
bool scrollsVertically(const QQuickItem& flickable) {
  constexpr int kHorizontalFlick = 1;  // Flickable.HorizontalFlick
  return flickable.inherits("QQuickFlickable") && flickable.property("flickableDirection").toInt() != kHorizontalFlick;
}

// The first text shown in `item` or below it, to tell a nameless item by.
QString firstText(const QQuickItem& item) {
  const QString text = item.property("text").toString();
  if (!text.isEmpty()) return text;
  for (const QQuickItem* child : item.childItems()) {
    const QString found = firstText(*child);
    if (!found.isEmpty()) return found;
  }
  return {};
}

// The item's name, else the nearest named item around it, with its type and text.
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

  bool shows(const QQuickItem& item) const { return item.isVisible() && item.opacity() != 0.0; }
  QRectF rectOf(const QQuickItem& item) const { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }
  bool isSurface(const QRectF& rect) const { return rect.width() >= window.width() && rect.height() >= window.height() / 3; }

  // Notes `item` when the part of `rect` that `clip` lets show reaches into the inset.
  void note(const QQuickItem& item, const QRectF& rect, const QRectF& clip, const char* what) {
    const QRectF shown = rect.intersected(clip);
    if (shown.isEmpty() || shown.bottom() - insetTop <= 0.5) return;
    found << QStringLiteral("%1: %2 %3 points into the inset").arg(describe(item), QLatin1String(what)).arg(qRound(shown.bottom() - insetTop));
  }

  // Visits an item of a list's content, moved down by `lift`: it ends above the inset, or it
  // is a surface whose items do.
  void visitContent(const QQuickItem& item, const QRectF& clip, qreal lift) {
    if (!shows(item)) return;
    const QRectF rect = rectOf(item).translated(0, lift);
    if (!isSurface(rect)) {
      note(item, rect, clip, "the list's content ends");
      return;
    }
    for (const QQuickItem* child : item.childItems()) {
      visitContent(*child, item.clip() ? clip.intersected(rect) : clip, lift);
    }
  }

  // Visits the content of a list that stands in `rect`, scrolled as far as it goes. Content
  // too short to scroll is taken as the end of a longer one (a longer text, a smaller
  // phone): moved down until its end, with the list's end margin, meets the list's bottom.
  void visitList(const QQuickItem& list, const QRectF& rect, const QRectF& clip) {
    const auto* content = list.property("contentItem").value<QQuickItem*>();
    if (!content) return;
    const qreal end = list.property("originY").toReal() + list.property("contentHeight").toReal() +
                      list.property("bottomMargin").toReal();
    const qreal lift = std::max<qreal>(0, rect.bottom() - content->mapToScene(QPointF(0, end)).y());
    for (const QQuickItem* child : content->childItems()) visitContent(*child, clip, lift);
  }

  // Visits `item`; `clip` is the part of the scene that the clipping items around it let show.
  void visit(const QQuickItem& item, QRectF clip) {
    if (!shows(item)) return;
    const QRectF rect = rectOf(item);
    if (item.clip()) clip = clip.intersected(rect);
    if (isControl(item) && !isSurface(rect)) note(item, rect, clip, "reaches");
    if (scrollsVertically(item)) {
      // A list runs on to the screen's edge or ends above the inset, never cut off inside it.
      if (item.clip() && rect.bottom() - insetTop > 0.5 && window.height() - rect.bottom() > 0.5) {
        found << QStringLiteral("%1: the list is cut off %2 points into the inset")
                     .arg(describe(item)).arg(qRound(rect.bottom() - insetTop));
      }
      visitList(item, rect, clip);
    }
    for (const QQuickItem* child : item.childItems()) visit(*child, clip);
  }
};

}  // namespace

void scrollListsToEnd(QQuickItem& root) {
  if (!root.isVisible()) return;
  if (scrollsVertically(root)) {
    // A list view places its last row itself (having made the rows before it); the end
    // margin below that row comes into view as well.
    if (root.inherits("QQuickItemView")) QMetaObject::invokeMethod(&root, "positionViewAtEnd");
    const qreal origin = root.property("originY").toReal();
    const qreal end = origin + root.property("contentHeight").toReal() + root.property("bottomMargin").toReal() -
                      root.height();
    root.setProperty("contentY", std::max(end, origin - root.property("topMargin").toReal()));
  }
  for (QQuickItem* child : root.childItems()) scrollListsToEnd(*child);
}

QStringList bottomInsetFaults(QQuickItem& root, qreal windowHeight, qreal inset) {
  Sweep sweep{QSizeF(root.width(), windowHeight), windowHeight - inset, {}};
  sweep.visit(root, QRectF(0, 0, root.width(), windowHeight));
  return sweep.found;
}

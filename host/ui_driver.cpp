#include "ui_driver.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/navigation/navigator.h"
#include "shown_items.h"

namespace kestrix::host {
namespace {

// A press and its release at one point, delivered to the window as a finger's tap, so every
// handler sees a complete press and release. `timestamp` is the last tap's time: each tap is
// timed well after it (as a person's taps are), so two taps in a row never make a double tap.
void sendClick(QQuickWindow& window, QPointF at, quint64& timestamp) {
  timestamp += static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1000;
  const QPointF global = window.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  press.setTimestamp(timestamp);
  QCoreApplication::sendEvent(&window, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  release.setTimestamp(timestamp + 50);
  QCoreApplication::sendEvent(&window, &release);
}

// What the item shows as text. A field that hides its input (any echo mode but normal) gives
// one mask character per character typed, never the input itself.
QString shownText(const QQuickItem& item) {
  const QVariant text = item.property("text");
  if (!text.canConvert<QString>()) return QString();
  const QVariant echoMode = item.property("echoMode");
  const bool hidesInput = echoMode.isValid() && echoMode.toInt() != 0;
  return hidesInput ? QString(text.toString().size(), QChar(0x2022)) : text.toString();
}

// Whether a tap at a point of `item` goes to it: an enabled item that takes the left button
// (a mouse area, a list, a control).
bool takesTaps(const QQuickItem& item) {
  return item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton);
}

// The shown item that takes taps at the scene point `at` of `item` in its place, or null: one
// painted above it, neither one of its ancestors nor one of its descendants, that does not
// scroll with it in `list` (the innermost list holding it), as the floating bottom bar over
// the dashboard's tiles.
QQuickItem* coveringItem(QQuickItem& root, const QQuickItem& item, const QQuickItem& list, QPointF at) {
  bool painted = false;  // whether `item` has been passed in painting order
  QQuickItem* covering = nullptr;
  const std::function<void(QQuickItem*)> visit = [&](QQuickItem* current) {
    if (covering || !isShown(current)) return;
    const bool inside = current->contains(current->mapFromScene(at));
    if (current->clip() && !inside) return;  // neither it nor its children are painted at `at`
    if (current == &item) {
      painted = true;
      return;
    }
    if (painted && inside && takesTaps(*current) && !list.isAncestorOf(current)) {
      covering = current;
      return;
    }
    // Painting order: siblings by z, those of one z in the order they were declared.
    QList<QQuickItem*> children = current->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) visit(child);
  };
  visit(&root);
  return covering;
}

// The innermost list or scrollable page holding `item`, or null.
QQuickItem* innermostList(const QQuickItem& item) {
  QQuickItem* parent = item.parentItem();
  while (parent && !parent->inherits("QQuickFlickable")) parent = parent->parentItem();
  return parent;
}

}  // namespace

QList<UiDriver::VisibleItem> UiDriver::visibleItems() const {
  QList<VisibleItem> items;
  forEachShown(window_.contentItem(), [&items](QQuickItem* item) {
    if (item->objectName().isEmpty()) return;
    items.append({item->objectName(), shownText(*item)});
  });
  return items;
}

QQuickItem* UiDriver::findVisible(const QString& objectName) const {
  return findShown(window_.contentItem(), objectName);
}

bool UiDriver::tap(const QString& objectName) {
  QQuickItem* item = findVisible(objectName);
  if (!item) return false;
  const QPointF middle(item->width() / 2, item->height() / 2);
  const QRectF window(QPointF(0, 0), window_.size());
  const QPointF before = item->mapToScene(middle);
  const QQuickItem* list = innermostList(*item);
  if (!window.contains(before)) {
    scrollIntoView(*item, false);
  } else if (list && coveringItem(*window_.contentItem(), *item, *list, before)) {
    scrollIntoView(*item, true);
  }
  const QPointF at = item->mapToScene(middle);
  if (!window.contains(at)) {
    throw std::runtime_error(QStringLiteral("'%1' lies outside the window, at %2,%3 (the window is %4x%5)")
                                 .arg(objectName)
                                 .arg(qRound(at.x()))
                                 .arg(qRound(at.y()))
                                 .arg(window_.width())
                                 .arg(window_.height())
                                 .toStdString());
  }
  sendClick(window_, at, lastTapTimestamp_);
  return true;
}

void UiDriver::scrollIntoView(QQuickItem& item, bool uncover) {
  for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
    if (!parent->inherits("QQuickFlickable")) continue;
    const qreal middle = item.mapToItem(parent, QPointF(0, item.height() / 2)).y();
    if (!uncover && middle >= 0 && middle <= parent->height()) continue;
    const qreal top = parent->property("originY").toReal() - parent->property("topMargin").toReal();
    const qreal bottom = parent->property("originY").toReal() + parent->property("contentHeight").toReal() +
                         parent->property("bottomMargin").toReal() - parent->height();
    const qreal was = parent->property("contentY").toReal();
    const qreal wanted = was + middle - parent->height() / 2;
    // Moves the content at once: the item's position can be read again right after.
    parent->setProperty("contentY", std::clamp(wanted, top, std::max(top, bottom)));
    // A covered item is brought to the middle of the innermost list that moves it.
    if (parent->property("contentY").toReal() != was) uncover = false;
  }
}

bool UiDriver::scrollToEnd(const QString& objectName) {
  QQuickItem* item = findVisible(objectName);
  if (!item || !item->inherits("QQuickFlickable")) return false;
  // A list view knows its rows' heights only once it has made them: it places its end itself.
  if (item->inherits("QQuickItemView")) return QMetaObject::invokeMethod(item, "positionViewAtEnd");
  const qreal bottom = item->property("originY").toReal() + item->property("contentHeight").toReal() +
                       item->property("bottomMargin").toReal() - item->height();
  item->setProperty("contentY", std::max(bottom, item->property("originY").toReal()));
  return true;
}

bool UiDriver::typeText(const QString& text) {
  QQuickItem* focused = window_.activeFocusItem();
  if (!focused || focused == window_.contentItem()) return false;
  // One key per code point: a character outside the basic plane (an emoji) is one key
  // whose text is its surrogate pair; either half alone would be dropped by the field.
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString key = text.mid(i, length);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
    QCoreApplication::sendEvent(focused, &press);
    QCoreApplication::sendEvent(focused, &release);
    i += length;
  }
  return true;
}

bool UiDriver::back() {
  platform::Navigator* innermost = nullptr;
  forEachShown(window_.contentItem(), [&innermost](QQuickItem* item) {
    if (auto* navigator = qobject_cast<platform::Navigator*>(item); navigator && navigator->canPop()) {
      innermost = navigator;
    }
  });
  return innermost && innermost->maybePop();
}

bool UiDriver::screenshot(QIODevice& file) const { return window_.grabWindow().save(&file, "PNG"); }

}  // namespace kestrix::host

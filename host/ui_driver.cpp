#include "ui_driver.h"

#include <QDeadlineTimer>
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
#include <utility>

#include <qcoro/qcorotimer.h>

#include "platform/navigation/screen_metrics.h"
#include "platform/navigation/system_back.h"
#include "shared_ui/theme/kit_markup.h"
#include "shown_items.h"

namespace kestrix::host {
namespace {

// How often a tap looks for its item again when the one it found went while settling.
constexpr int kLooks = 5;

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

// What the item shows as text: of a text that reads markup, what the markup shows. A field
// that hides its input (any echo mode but normal) gives one mask character per character
// typed, never the input itself.
QString shownText(const QQuickItem& item) {
  const QVariant text = item.property("text");
  if (!text.canConvert<QString>()) return QString();
  const QVariant echoMode = item.property("echoMode");
  const bool hidesInput = echoMode.isValid() && echoMode.toInt() != 0;
  return hidesInput ? QString(text.toString().size(), QChar(0x2022)) : shared_ui::KitMarkup::shownText(item);
}

// Whether Qt Quick offers a press to `item` and to what it holds: visible and enabled,
// whatever its opacity or size (a transparent item, or one of no size, still holds what
// takes the press).
bool getsPresses(const QQuickItem* item) { return item->isVisible() && item->isEnabled(); }

// Whether a tap at a point of `item` goes to it: an item offered presses that takes the left
// button (a mouse area, a list, a control). A mouse area has an `enabled` of its own (not
// Item.enabled, and not passed on to its children): switched off, it lets the press through
// to what lies under it.
bool takesTaps(const QQuickItem& item) {
  return getsPresses(&item) && item.property("enabled").toBool() && (item.acceptedMouseButtons() & Qt::LeftButton);
}

// The item that takes taps at the scene point `at` of `item` in its place, or null: one above
// it in painting order, neither one of its ancestors nor one of its descendants, that does not
// scroll with it in `list` (the innermost list holding it), as the floating bottom bar over
// the dashboard's tiles.
QQuickItem* coveringItem(QQuickItem& root, const QQuickItem& item, const QQuickItem& list, QPointF at) {
  bool painted = false;  // whether `item` has been passed in painting order
  QQuickItem* covering = nullptr;
  const std::function<void(QQuickItem*)> visit = [&](QQuickItem* current) {
    if (covering || !getsPresses(current)) return;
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

// Whether a tap at a point of `item` is taken by it or one of its own tap handlers.
bool takesTapsOrHandlesThem(const QQuickItem& item) {
  if (takesTaps(item)) return true;
  if (!item.isEnabled()) return false;
  const QList<QObject*> children = item.children();
  return std::any_of(children.begin(), children.end(), [](const QObject* child) {
    return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
  });
}

// The topmost item at the scene point `at` that would take a tap there, in painting order
// (children of negative z under their parent, siblings by z), or null.
QQuickItem* tapTakerAt(QQuickItem& root, QPointF at) {
  QQuickItem* taker = nullptr;
  const std::function<void(QQuickItem*)> visit = [&](QQuickItem* current) {
    if (!getsPresses(current)) return;
    const bool inside = current->contains(current->mapFromScene(at));
    if (current->clip() && !inside) return;
    QList<QQuickItem*> children = current->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto above = std::find_if(children.begin(), children.end(), [](const QQuickItem* child) { return child->z() >= 0; });
    std::for_each(children.begin(), above, visit);
    if (inside && takesTapsOrHandlesThem(*current)) taker = current;
    std::for_each(above, children.end(), visit);
  };
  visit(&root);
  return taker;
}

// Whether `item` or a visible item in it is made to take taps (a mouse area, an item with a
// tap handler, a control), switched on or not.
bool holdsTapTakers(const QQuickItem& item) {
  if (item.inherits("QQuickMouseArea") || item.inherits("QQuickAbstractButton")) return true;
  const QList<QObject*> children = item.children();
  if (std::any_of(children.begin(), children.end(),
                  [](const QObject* child) { return child->inherits("QQuickTapHandler"); })) {
    return true;
  }
  const QList<QQuickItem*> items = item.childItems();
  return std::any_of(items.begin(), items.end(),
                     [](const QQuickItem* child) { return child->isVisible() && holdsTapTakers(*child); });
}

// Whether `item` or an item in it would take a tap now.
bool takesTapsWithin(const QQuickItem& item) {
  if (!getsPresses(&item)) return false;
  if (takesTapsOrHandlesThem(item)) return true;
  const QList<QQuickItem*> items = item.childItems();
  return std::any_of(items.begin(), items.end(), [](const QQuickItem* child) { return takesTapsWithin(*child); });
}

// Whether `item` is a button switched off: disabled, or made to take taps but taking none now
// (its press would go to whatever lies under it).
bool isSwitchedOff(const QQuickItem& item) {
  return !item.isEnabled() || (holdsTapTakers(item) && !takesTapsWithin(item));
}

// Whether `item` or one of its ancestors has that object name.
bool isOrLiesIn(const QQuickItem& item, const QString& objectName) {
  for (const QQuickItem* current = &item; current; current = current->parentItem()) {
    if (current->objectName() == objectName) return true;
  }
  return false;
}

// How the host names an item in its answers: its object name, else its type.
QString describe(const QQuickItem& item) {
  if (!item.objectName().isEmpty()) return QStringLiteral("'%1'").arg(item.objectName());
  return QStringLiteral("an item of type %1").arg(QString::fromLatin1(item.metaObject()->className()));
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

QCoro::Task<bool> UiDriver::tap(QString objectName) {
  // An item that goes while it settles (its page replaced) is looked for again.
  QPointer<QQuickItem> item;
  for (int looks = 0; !item || !isShown(item); ++looks) {
    item = findVisible(objectName);
    if (!item || looks == kLooks) co_return false;
    co_await settle(item, objectName);
  }
  const QPointF middle(item->width() / 2, item->height() / 2);
  const QRectF window(QPointF(0, 0), window_.size());
  // Into every list that holds it, from outside the window or from where its list cuts it off.
  scrollIntoView(*item, false);
  const QPointF placed = item->mapToScene(middle);
  const QQuickItem* list = innermostList(*item);
  // Out from under what floats over its list, and out of the bottom safe-area inset (the
  // phone's home bar), where no control is drawn.
  const qreal insetTop = window.height() - platform::ScreenMetrics::instance().safeAreaInsets().bottom();
  if (list && window.contains(placed) &&
      (placed.y() > insetTop || coveringItem(*window_.contentItem(), *item, *list, placed))) {
    scrollIntoView(*item, true);
  }
  const QPointF at = item->mapToScene(middle);
  const auto where = [&] {
    return QStringLiteral("at %1,%2").arg(qRound(at.x())).arg(qRound(at.y()));
  };
  if (!window.contains(at)) {
    throw std::runtime_error(QStringLiteral("'%1' lies outside the window, %2 (the window is %3x%4)")
                                 .arg(objectName, where())
                                 .arg(window_.width())
                                 .arg(window_.height())
                                 .toStdString());
  }
  // The tap goes to whatever takes it topmost there: the item, one inside it, the one it lies
  // in (a button's label) or another of the same name over it (that of the page pushed over
  // the page it is on), never another.
  const QQuickItem* taker = tapTakerAt(*window_.contentItem(), at);
  const bool reached = !taker || taker->isAncestorOf(item) || isOrLiesIn(*taker, objectName);
  // A button switched off lets the press through to what lies under it (a dialog's barrier).
  if (!(taker && reached) && isSwitchedOff(*item)) {
    throw std::runtime_error(QStringLiteral("'%1' is disabled").arg(objectName).toStdString());
  }
  if (!reached) {
    throw std::runtime_error(
        QStringLiteral("'%1' is covered by %2 %3").arg(objectName, describe(*taker), where()).toStdString());
  }
  sendClick(window_, at, lastTapTimestamp_);
  co_return true;
}

QCoro::Task<> UiDriver::settle(QPointer<QQuickItem> item, QString objectName) {
  const QDeadlineTimer deadline(kSettleTimeout);
  const auto middle = [&item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
  for (;;) {
    const QPointF before = middle();
    co_await QCoro::sleepFor(kSettleInterval);
    if (!item) co_return;
    const QPointF after = middle();
    if (after == before) co_return;
    if (deadline.hasExpired()) {
      throw std::runtime_error(QStringLiteral("'%1' is still moving, now at %2,%3")
                                   .arg(objectName)
                                   .arg(qRound(after.x()))
                                   .arg(qRound(after.y()))
                                   .toStdString());
    }
  }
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
  // A list view knows its rows' heights only once it has made them: it places its last row
  // itself, then the end margin below that row comes into view as well.
  if (item->inherits("QQuickItemView") && !QMetaObject::invokeMethod(item, "positionViewAtEnd")) return false;
  const qreal origin = item->property("originY").toReal();
  const qreal bottom = origin + item->property("contentHeight").toReal() + item->property("bottomMargin").toReal() -
                       item->height();
  // A list too short to scroll stays at its start, its top margin above it.
  item->setProperty("contentY", std::max(bottom, origin - item->property("topMargin").toReal()));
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

bool UiDriver::clearText() {
  QQuickItem* focused = window_.activeFocusItem();
  if (!focused || focused == window_.contentItem()) return false;
  if (focused->metaObject()->indexOfProperty("text") < 0) {
    throw std::runtime_error("The item with the keyboard focus is not a text field");
  }
  // Select all (the system's binding, Ctrl+A), then backspace over the selection.
  const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_A, Qt::ControlModifier},
                                                           {Qt::Key_Backspace, Qt::NoModifier}};
  for (const auto& [key, modifiers] : keys) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(focused, &press);
    QCoreApplication::sendEvent(focused, &release);
  }
  if (!focused->property("text").toString().isEmpty()) throw std::runtime_error("The text field kept its text");
  return true;
}

void UiDriver::back() { platform::SystemBack::goBack(*window_.contentItem()); }

QImage UiDriver::screenshot() const { return window_.grabWindow(); }

}  // namespace kestrix::host
